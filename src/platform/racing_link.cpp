/*
 * Keeps the run's racing link in a function-local holder, creating the default link store on the
 * first call to current().
 */
#include "platform/racing_link.h"

#include "platform/link_store.h"

namespace bv::link {

namespace {
std::unique_ptr<RacingLink>& holder() {
  static std::unique_ptr<RacingLink> l;
  return l;
}
}  // namespace

RacingLink& current() {
  if (!holder()) holder() = std::make_unique<LinkStore>(linkstore::configuredFolder());
  return *holder();
}

void setCurrent(std::unique_ptr<RacingLink> l) { holder() = std::move(l); }

}  // namespace bv::link
