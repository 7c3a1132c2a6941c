/*
 * Describes one team record as a fixed byte image. The 76 head bytes hold the team fields at the
 * offsets in Offset, which the inline accessors and those in TeamRecord.cpp read and write. The
 * players array holds the sixteen player images that follow the head. FromBytes and WriteTo
 * convert to and from the whole 684-byte image.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/teamdata/PlayerRecord.h"

namespace drib {

// One team: a 684-byte image, the 76 bytes of team fields followed by the
// sixteen player records. Bytes without an accessor are carried as read.
struct TeamRecord {
  static constexpr std::size_t kSize = 684;
  static constexpr std::size_t kHeadSize = 76;
  static constexpr std::size_t kPlayerCount = 16;
  static constexpr std::size_t kTeamNameWidth = 16;
  static constexpr std::size_t kCoachNameWidth = 24;
  // Offsets into head. The team name spans bytes 5..20 and the coach name bytes 36..59, each as
  // wide as its width constant, and the lineup starts at 60. players equals kHeadSize, where the
  // player images begin in the full image.
  struct Offset {
    static constexpr std::size_t countryNumber = 0;
    static constexpr std::size_t teamIndex = 1;
    static constexpr std::size_t generalNumber = 2;
    static constexpr std::size_t teamName = 5;
    static constexpr std::size_t tacticIndex = 24;
    static constexpr std::size_t division = 25;
    // Each kit takes five bytes in KitField order: home 26..30, away 31..35.
    static constexpr std::size_t homeKit = 26;
    static constexpr std::size_t awayKit = 31;
    static constexpr std::size_t coachName = 36;
    static constexpr std::size_t lineup = 60;
    static constexpr std::size_t players = 76;
  };

  std::array<std::uint8_t, kHeadSize> head{};
  std::array<PlayerRecord, kPlayerCount> players{};

  static TeamRecord FromBytes(std::span<const std::uint8_t, kSize> image);
  void WriteTo(std::span<std::uint8_t, kSize> image) const;

  std::uint8_t countryNumber() const { return head[Offset::countryNumber]; }
  void setCountryNumber(std::uint8_t v) { head[Offset::countryNumber] = v; }
  std::uint8_t teamIndex() const { return head[Offset::teamIndex]; }
  void setTeamIndex(std::uint8_t v) { head[Offset::teamIndex] = v; }
  // Big-endian: byte 2 high, byte 3 low.
  int generalNumber() const { return head[Offset::generalNumber] * 256 + head[Offset::generalNumber + 1]; }
  void setGeneralNumber(int v);
  std::uint8_t tacticIndex() const { return head[Offset::tacticIndex]; }
  void setTacticIndex(std::uint8_t v) { head[Offset::tacticIndex] = v; }
  std::uint8_t division() const { return head[Offset::division]; }
  void setDivision(std::uint8_t v) { head[Offset::division] = v; }

  std::string teamName() const;
  void setTeamName(std::string_view raw);
  std::string coachName() const;
  void setCoachName(std::string_view raw);

  // A kit: style, first colour, second colour, shorts, socks.
  enum class Kit { Home, Away };
  enum class KitField { Style, First, Second, Shorts, Socks };
  std::uint8_t kit(Kit which, KitField field) const;
  void setKit(Kit which, KitField field, std::uint8_t v);

  // slot is not range-checked here; slots 0..15 fall on bytes 60..75, the last byte of head.
  std::uint8_t lineup(std::size_t slot) const { return head[Offset::lineup + slot]; }
  void setLineup(std::size_t slot, std::uint8_t player) { head[Offset::lineup + slot] = player; }
};

}  // namespace drib
