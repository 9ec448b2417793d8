// Every shorthand for the client's own tables, so that core/tables itself knows nothing of the game state.
#include "core/state/tables.h"

#include "core/tables/good.h"

namespace core {

HCSVFile& HCSVFile::GetCSV() { return state::tables.herodata; }
HCSVFile& HCSVFile::GetCSV2() { return state::tables.heroskill; }

const Tables& clientTables() { return state::tables; }

}  // namespace core
