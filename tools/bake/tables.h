// The game tables, herodata.csv and heroskill.csv, and the pictures that their cells name.
#pragma once

#include "bake/pictures.h"
#include "bake/plan.h"
#include "bake/tables_catalogue.h"

namespace bake {

void addTables(Plan& plan, const Catalogue& catalogue);
void addTablePictures(Plan& plan, const Catalogue& catalogue, const Pictures& pictures);

}  // namespace bake
