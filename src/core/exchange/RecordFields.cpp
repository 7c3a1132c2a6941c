/*
 * Lays out the bytes of a team's head and of a player record as tables of name, offset, width and
 * display kind, with a label table for each labelled byte.
 */
#include "core/exchange/RecordFields.h"

#include "core/teamdata/ReferenceTables.h"

namespace drib::exchange {

using K = FieldKind;

// The entries run back to back from byte 0 to byte 75, each offset being the previous offset plus
// its width, so changing one width means shifting every later offset.
const std::array<RecordField, 21> kTeamFields = {{
    {"countryNumber", 0, 1, K::Number},
    {"teamIndex", 1, 1, K::Number},
    {"generalNumber", 2, 2, K::Word},
    {"reserved4", 4, 1, K::Hex},
    {"teamName", 5, 16, K::Text},
    {"reserved21", 21, 2, K::Hex},
    {"reserved23", 23, 1, K::Hex},
    {"tacticIndex", 24, 1, K::Number},
    {"division", 25, 1, K::Labelled, kDivisionLabels},
    {"homeShirtStyle", 26, 1, K::Number},
    {"homeFirstColor", 27, 1, K::Number},
    {"homeSecondColor", 28, 1, K::Number},
    {"homeShortsColor", 29, 1, K::Number},
    {"homeSocksColor", 30, 1, K::Number},
    {"awayShirtStyle", 31, 1, K::Number},
    {"awayFirstColor", 32, 1, K::Number},
    {"awaySecondColor", 33, 1, K::Number},
    {"awayShortsColor", 34, 1, K::Number},
    {"awaySocksColor", 35, 1, K::Number},
    {"coachName", 36, 24, K::Text},
    {"lineup", 60, 16, K::Lineup},
}};

// Back to back over bytes 0..37; skills takes four bytes because PA fills one byte and the six
// other skills share three bytes at a nibble each.
const std::array<RecordField, 11> kPlayerFields = {{
    {"nationality", 0, 1, K::Labelled, kNationalityCodes},
    {"reserved1", 1, 1, K::Hex},
    {"shirtNumber", 2, 1, K::Number},
    {"playerName", 3, 22, K::Text},
    {"reserved25", 25, 1, K::Hex},
    {"positionFace", 26, 1, K::PositionFace},
    {"reserved27", 27, 1, K::Hex},
    {"skills", 28, 4, K::Skills},
    {"valueIndex", 32, 1, K::Number},
    {"reserved33", 33, 1, K::Hex},
    {"reserved34", 34, 4, K::Hex},
}};

}  // namespace drib::exchange
