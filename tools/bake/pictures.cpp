#include "bake/pictures.h"

namespace bake {

Pictures::Pictures(const std::filesystem::path&, const std::filesystem::path&) {}
void Pictures::add(Plan&, const Line&) const {}
void Pictures::addLists(Plan&) const {}

}  // namespace bake
