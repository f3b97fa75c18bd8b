/*
 * Stores the hair placements, zero until filled, indexed column before row, unlike hair_map_table.
 */
#include "core/hair_map.h"

array3<int, body_sheet_columns, body_sheet_rows, hair_map_fields> hair_map{};
