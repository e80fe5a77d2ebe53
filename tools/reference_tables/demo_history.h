#pragma once
// Race history of the demo world: the races of a span of dates generated into a temporary
// link store, made into day files by the program's own converters in a temporary program
// folder, and observed from there (nothing is kept).
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "reference_tables/reference_builder.h"

namespace bv::reference {

struct DemoHistory {
  std::vector<Observation> races;
  int days = 0;
  QString error;  // empty on success
};

DemoHistory ObserveDemoHistory(const QDate& first, const QDate& last, std::uint64_t seed);

}  // namespace bv::reference
