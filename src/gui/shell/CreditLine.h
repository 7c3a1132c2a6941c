#pragma once

// The line under the title on the splash window and in the About box.
inline constexpr const char* kCreditLine = "An editor for the teams, leagues and cups of Dribblehall";
