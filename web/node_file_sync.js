// node_file_sync.js - fsync for the program run under Node.js with the real
// file system (NODERAWFS): Emscripten's own, built for asynchronous storage,
// looks for a mount the real file system does not have. This one syncs the
// real file through Node.
mergeInto(LibraryManager.library, {
  fd_sync__deps: ['$SYSCALLS'],
  fd_sync: function(fd) {
    var stream = SYSCALLS.getStreamFromFD(fd);
    try {
      require('fs').fsyncSync(stream.nfd);
    } catch (e) {
      return {{{ cDefine('EIO') }}};
    }
    return 0;
  },
});
