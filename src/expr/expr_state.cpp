// text_buffers.cpp - the two shared 500-byte text buffers. Input fields, the
// graph file reader, the predefined solids and the expression compiler take
// turns with them; no two uses overlap in time.
#include "expr/compiled_expr.h"

char EditBuffer[TEXT_BUFFER_SIZE];
char BackupBuffer[TEXT_BUFFER_SIZE];
