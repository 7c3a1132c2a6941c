#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace drib {

inline constexpr std::size_t kPositionCount = 8;
inline constexpr std::size_t kDivisionCount = 5;
inline constexpr std::size_t kNationalityCount = 153;
inline constexpr std::size_t kCountryCount = 77;

extern const std::array<std::string_view, kPositionCount> kPositionLabels;
extern const std::array<std::string_view, kDivisionCount> kDivisionLabels;
// The label of each division's team count in the main window's "LEAGUE" frame.
extern const std::array<std::string_view, kDivisionCount> kDivisionCountLabels;
extern const std::array<std::string_view, kNationalityCount> kNationalityCodes;

struct CountryRow {
  std::string_view name;        // as listed, upper case
  std::string_view fileNumber;  // three digits
};
// Table order matters for lookups: the first matching row wins.
extern const std::array<CountryRow, kCountryCount> kCountryList;

// Index to label; none for an index outside the table.
std::optional<std::string_view> PositionLabel(int index);
std::optional<std::string_view> DivisionLabel(int index);
std::optional<std::string_view> NationalityLabel(int index);

// "TEAM." + the file number of the country named exactly so; empty when none.
std::string FileNameOfCountry(std::string_view country);
// The country whose "TEAM." + file number is exactly `fileName`; empty when none.
std::string CountryOfFileName(std::string_view fileName);

}  // namespace drib
