#pragma once
// Byte layout of the racing-data service's records that the program reads: 1-based byte
// positions and widths in the code page 932 form of each record, and the records' full
// lengths (the CR LF that ends every record included). The converters read every field
// through these constants, and whatever writes records for the program (the demo data
// generator, the tests) writes them at the same places.
namespace bv::layout {

// Bytes pos .. pos + width - 1 of a record (or, inside a block entry, of the entry).
struct Field {
  int pos;
  int width;
};

// A run of equal entries: entry i (1-based) starts at byte first + stride * (i - 1).
struct Block {
  int first;
  int stride;
  int count;
  constexpr int at(int i) const { return first + stride * (i - 1); }
  // A field of entry i, the field's pos counted from the entry's first byte (1-based).
  constexpr Field field(int i, Field inEntry) const {
    return Field{at(i) + inEntry.pos - 1, inEntry.width};
  }
};

// The head every record begins with.
namespace head {
inline constexpr Field kType{1, 2};
inline constexpr Field kDataKind{3, 1};
inline constexpr Field kCreated{4, 8};      // creation date of the data, yyyymmdd
inline constexpr Field kMeetingDate{12, 8};  // yyyymmdd
inline constexpr Field kVenue{20, 2};
inline constexpr Field kMeetingNumber{22, 2};  // kai
inline constexpr Field kMeetingDay{24, 2};     // nichi
inline constexpr Field kRaceNumber{26, 2};     // in the records of one race
// Meeting date to race number: the race key yyyymmddJJKKHHRR.
inline constexpr Field kRaceKey{12, 16};
// Meeting date and venue: with the race number, the short race key yyyymmddJJRR.
inline constexpr Field kDateAndVenue{12, 10};
}  // namespace head

// RA: one race.
namespace ra {
inline constexpr int kLength = 1272;
inline constexpr Field kName{33, 60};
inline constexpr Field kSubTitle{93, 60};
inline constexpr Field kParenthesisName{153, 60};
inline constexpr Field kEdition{612, 3};
inline constexpr Field kGrade{615, 1};
inline constexpr Field kRaceType{617, 2};
inline constexpr Field kRaceSymbol{619, 3};
inline constexpr Field kWeightType{622, 1};
inline constexpr Field kCondition2yo{623, 3};
inline constexpr Field kCondition3yo{626, 3};
inline constexpr Field kCondition4yo{629, 3};
inline constexpr Field kCondition5yoUp{632, 3};
inline constexpr Field kConditionYoungest{635, 3};
inline constexpr Field kDistance{698, 4};
inline constexpr Field kTrack{706, 2};
inline constexpr Field kCourseDivision{710, 2};
// Prize money of places 1 to 7, 8 bytes each.
inline constexpr Block kPrizes{714, 8, 7};
inline constexpr Field kPrize{1, 8};
inline constexpr Field kPostTime{874, 4};        // hhmm
inline constexpr Field kPostTimeBefore{878, 4};  // hhmm, before a change
inline constexpr Field kRegistered{882, 2};
inline constexpr Field kStarters{884, 2};
inline constexpr Field kFinishers{886, 2};
inline constexpr Field kWeather{888, 1};
inline constexpr Field kTurfGoing{889, 1};
inline constexpr Field kDirtGoing{890, 1};
inline constexpr Field kUpdateFlag{1270, 1};
}  // namespace ra

// SE: one runner of a race.
namespace se {
inline constexpr int kLength = 555;
inline constexpr Field kBracket{28, 1};
inline constexpr Field kHorseNumber{29, 2};
inline constexpr Field kHorseName{41, 36};
inline constexpr Field kSex{79, 1};
inline constexpr Field kAge{83, 2};
inline constexpr Field kJockey{307, 8};        // short name
inline constexpr Field kBodyWeight{325, 3};    // kg
inline constexpr Field kWeightChange{328, 4};  // sign and three digits
inline constexpr Field kWinOdds{360, 4};       // tenths
inline constexpr Field kWinPopularity{364, 2};
}  // namespace se

// HR: the payouts of one race. Each block is a run of entries; an entry holds the
// combination, the payout in yen (9 digits) and the popularity.
namespace hr {
inline constexpr int kLength = 719;
// Win and place: horse number (2), payout (9), popularity (2).
inline constexpr Block kWin{103, 13, 3};
inline constexpr Block kPlace{142, 13, 5};
inline constexpr Field kHorse{1, 2};
inline constexpr Field kHorsePayout{3, 9};
// Bracket quinella: bracket (1), bracket (1), payout (9), popularity (2).
inline constexpr Block kBracketQuinella{207, 13, 3};
inline constexpr Field kBracket1{1, 1};
inline constexpr Field kBracket2{2, 1};
inline constexpr Field kBracketPayout{3, 9};
// Quinella and wide: horse (2), horse (2), payout (9), popularity (3).
inline constexpr Block kQuinella{246, 16, 3};
inline constexpr Block kWide{294, 16, 7};
inline constexpr Block kExacta{454, 16, 6};
inline constexpr Field kPairHorse1{1, 2};
inline constexpr Field kPairHorse2{3, 2};
inline constexpr Field kPairPayout{5, 9};
// Trio: three horses (2 each), payout (9), popularity (3).
inline constexpr Block kTrio{550, 18, 3};
// Trifecta: three horses (2 each), payout (9), popularity (4).
inline constexpr Block kTrifecta{604, 19, 6};
inline constexpr Field kTripleHorse1{1, 2};
inline constexpr Field kTripleHorse2{3, 2};
inline constexpr Field kTripleHorse3{5, 2};
inline constexpr Field kTriplePayout{7, 9};
}  // namespace hr

// The announcement head shared by the odds records O1, O2, O5 and O6.
namespace odds {
// Announcement time MMDDhhmm (00000000 in the final odds); the lines keep its hhmm.
inline constexpr Field kAnnouncedAt{28, 8};
inline constexpr Field kAnnouncedTime{32, 4};
inline constexpr Field kRegistered{36, 2};
inline constexpr Field kStarters{38, 2};
}  // namespace odds

// O1: win, place and bracket-quinella odds of one announcement.
namespace o1 {
inline constexpr int kLength = 962;
// Win: horse (2), odds in tenths (4), popularity (2).
inline constexpr Block kWin{44, 8, 28};
inline constexpr Field kWinHorse{1, 2};
inline constexpr Field kWinOdds{3, 4};
inline constexpr Field kWinPopularity{7, 2};
// Place: horse (2), lower odds (4), upper odds (4), popularity (2).
inline constexpr Block kPlace{268, 12, 28};
inline constexpr Field kPlaceHorse{1, 2};
inline constexpr Field kPlaceLower{3, 4};
inline constexpr Field kPlaceUpper{7, 4};
inline constexpr Field kPlacePopularity{11, 2};
// Bracket quinella, pairs 1-1, 1-2 .. 8-8: pair (2), odds (5), popularity (2).
inline constexpr Block kBracketQuinella{604, 9, 36};
inline constexpr Field kBracketPair{1, 2};
inline constexpr Field kBracketOdds{3, 5};
inline constexpr Field kBracketPopularity{8, 2};
inline constexpr Field kWinVotes{928, 11};
inline constexpr Field kPlaceVotes{939, 11};
inline constexpr Field kBracketQuinellaVotes{950, 11};
}  // namespace o1

// O2: quinella odds of one announcement.
namespace o2 {
inline constexpr int kLength = 2042;
// Pairs 1-2, 1-3 .. 17-18: horse (2), horse (2), odds (6), popularity (3).
inline constexpr Block kQuinella{41, 13, 153};
inline constexpr Field kPair{1, 4};
inline constexpr Field kOdds{5, 6};
inline constexpr Field kPopularity{11, 3};
inline constexpr Field kVotes{2030, 11};
}  // namespace o2

// O5 and O6: trio and trifecta odds. The program keeps everything from kBody on.
namespace o5 {
inline constexpr int kLength = 12293;
inline constexpr int kBody = 41;
// Three horses (2 each), odds (6), popularity (3).
inline constexpr Block kTrio{41, 15, 816};
inline constexpr Field kVotes{12281, 11};
}  // namespace o5

namespace o6 {
inline constexpr int kLength = 83285;
inline constexpr int kBody = 41;
// Three horses (2 each), odds (7), popularity (4).
inline constexpr Block kTrifecta{41, 17, 4896};
inline constexpr Field kVotes{83273, 11};
}  // namespace o6

// WH: horse weights (received and dropped).
namespace wh {
inline constexpr int kLength = 847;
}  // namespace wh

// WE: weather and going announced for one venue.
namespace we {
inline constexpr int kLength = 42;
inline constexpr Field kAnnouncedAt{26, 8};  // MMDDhhmm
inline constexpr Field kChangeKind{34, 1};
inline constexpr Field kWeather{35, 1};
inline constexpr Field kTurfGoing{36, 1};
inline constexpr Field kDirtGoing{37, 1};
inline constexpr Field kWeatherBefore{38, 1};
inline constexpr Field kTurfGoingBefore{39, 1};
inline constexpr Field kDirtGoingBefore{40, 1};
}  // namespace we

// YS: one meeting day at one venue of the race calendar (the head carries it all).
namespace ys {
inline constexpr int kLength = 382;
}  // namespace ys

}  // namespace bv::layout
