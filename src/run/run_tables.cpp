/*
 * Keeps one RunTables per process; a reset assigns a default-built one in its place.
 */
#include "run/run_tables.h"

namespace bv {

RunTables& runTables() {
  static RunTables s;
  return s;
}

void resetRunTables() { runTables() = RunTables{}; }

}  // namespace bv
