// graph_file_fuzz.cpp - libFuzzer target for the graph.dat reader. Any byte
// string is read as a file; a refusal must leave no graph and no pool memory
// behind and say why. What loads must save to a text that loads again to the
// same graphs and saves to the same text again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "io/graph_file.h"
#include "model/model_state.h"
#include "model/records.h"
#include "model/records_reset.h"
#include "platform/memory/memory.h"

namespace {

// Ends the run as a crash when a property does not hold.
void require(bool holds) {
  if (!holds) std::abort();
}

// Reads bytes as graph.dat into the empty table.
int readBytes(const void *data, size_t size, std::string *message) {
  if (size == 0) return 1;  // an empty file: no graphs (fmemopen wants a buffer)
  FILE *file = fmemopen(const_cast<void *>(data), size, "rb");
  require(file != nullptr);
  int loaded = readGraphs(file, "graph.dat", message);
  std::fclose(file);
  return loaded;
}

void appendText(std::string &out, const char *text) {
  require(text != nullptr);
  out += text;
  out += '\0';
}

template <class T>
void appendBits(std::string &out, const T &value) {
  out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// Everything the file gives the records, the centres left to the text (it
// keeps six decimals).
std::string records() {
  std::string out;
  appendBits(out, modelState.graphTable.graphCount);
  for (int k = 0; k < modelState.graphTable.graphCount; k++) {
    const Graph *g = modelState.graphTable.graphs[k];
    appendText(out, modelState.graphTable.graphNames[k]);
    appendBits(out, g->surfaceCount);
    appendBits(out, g->azimuth);
    appendBits(out, g->elevation);
    for (int i = 0; i < g->surfaceCount; i++) {
      const Surface *s = g->surfaces[i];
      appendText(out, g->surfaceNames[i]);
      out += s->type;
      for (const char *text : {s->fText, s->gText, s->hText, s->xMinText, s->xMaxText, s->yMinText, s->yMaxText})
        appendText(out, text);
      for (const CompiledExpr *e :
           {&s->fExpr, &s->gExpr, &s->hExpr, &s->xMinExpr, &s->xMaxExpr, &s->yMinExpr, &s->yMaxExpr}) {
        appendBits(out, e->count);
        for (int j = 0; j < e->count; j++) {
          appendBits(out, e->entries[j].op);
          if (e->entries[j].op == OP_NUMBER) appendBits(out, e->entries[j].value);
        }
      }
      appendBits(out, s->dataPoints);
      appendBits(out, s->yDataPoints);
      appendBits(out, s->xSkip);
      appendBits(out, s->ySkip);
      appendBits(out, s->xStep);
      appendBits(out, s->yStep);
    }
  }
  return out;
}

void releaseAll() {
  for (int k = 0; k < modelState.graphTable.graphCount; k++) releaseGraph(k);
  resetRecords();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  resetRecords();
  long before = usedMemory();
  std::string message;
  if (!readBytes(data, size, &message)) {
    require(modelState.graphTable.graphCount == 0 && usedMemory() == before);
    require(!message.empty() && message.back() == '\n');
    return 0;
  }
  std::string first = graphFileText(), read = records();
  releaseAll();
  require(usedMemory() == before);

  require(readBytes(first.data(), first.size(), &message) == 1);
  require(records() == read);
  require(graphFileText() == first);
  releaseAll();
  require(usedMemory() == before);
  return 0;
}
