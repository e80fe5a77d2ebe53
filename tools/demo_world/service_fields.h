#pragma once
// Byte positions of the record fields that the program does not read but the service fills,
// so that the demo records look like the service's own. The fields the program reads stand
// in intake/record_layouts.h and are written through those constants.
#include "intake/record_layouts.h"

namespace bv::demo::fields {

using layout::Block;
using layout::Field;

namespace ra {
inline constexpr Field kWeekday{28, 1};
inline constexpr Field kSpecialNumber{29, 4};
inline constexpr Field kEnglishNames{213, 360};
inline constexpr Field kShortName10{573, 20};
inline constexpr Field kShortName6{593, 12};
inline constexpr Field kShortName3{605, 6};
inline constexpr Field kNameKind{611, 1};
inline constexpr Field kGradeBefore{616, 1};
inline constexpr Field kConditionName{638, 60};
inline constexpr Field kDistanceBefore{702, 4};
inline constexpr Field kTrackBefore{708, 2};
inline constexpr Field kCourseBefore{712, 2};
// Prize money before a change, added prizes and added prizes before a change.
inline constexpr Field kOtherPrizes{770, 104};
inline constexpr Field kLapsAndTimes{891, 91};
// Four corners: corner (1), lap (1), order (70).
inline constexpr Block kCorners{982, 72, 4};
inline constexpr Field kCornerHead{1, 2};
inline constexpr Field kCornerOrder{3, 70};
}  // namespace ra

namespace se {
inline constexpr Field kRegistration{31, 10};
inline constexpr Field kHorseMark{77, 2};
inline constexpr Field kBreed{80, 1};
inline constexpr Field kColour{81, 2};
inline constexpr Field kStable{85, 1};  // 1 east, 2 west
inline constexpr Field kTrainerCode{86, 5};
inline constexpr Field kTrainer{91, 8};
inline constexpr Field kOwnerCode{99, 6};
inline constexpr Field kOwner{105, 64};
inline constexpr Field kColours{169, 60};
inline constexpr Field kReserved{229, 60};
inline constexpr Field kCarried{289, 3};  // tenths of a kilogram
inline constexpr Field kCarriedBefore{292, 3};
inline constexpr Field kBlinkers{295, 2};
inline constexpr Field kJockeyCode{297, 5};
inline constexpr Field kJockeyCodeBefore{302, 5};
inline constexpr Field kJockeyBefore{315, 8};
inline constexpr Field kApprentice{323, 2};
inline constexpr Field kAbnormal{332, 1};  // 1 scratched, 2 excluded at the start
inline constexpr Field kArrival{333, 2};
inline constexpr Field kPlace{335, 2};
inline constexpr Field kDeadHeat{337, 1};
inline constexpr Field kDeadHeatCount{338, 1};
inline constexpr Field kTime{339, 4};  // m ss t
inline constexpr Field kMargins{343, 9};
inline constexpr Field kCornerPlaces{352, 8};
inline constexpr Field kPrize{366, 8};
inline constexpr Field kZeros{374, 20};  // added prize, reserved, last furlongs
// Three opponents: registration (10), name (36).
inline constexpr Block kOpponents{394, 46, 3};
inline constexpr Field kOpponentRegistration{1, 10};
inline constexpr Field kOpponentName{11, 36};
inline constexpr Field kTail{532, 22};  // time difference, record flag, mining data
}  // namespace se

namespace hr {
inline constexpr Field kRegistered{28, 2};
inline constexpr Field kStarters{30, 2};
inline constexpr Field kNotSold{32, 9};
inline constexpr Field kSpecialPayout{41, 9};
// Returned stakes per pool: win, place, bracket quinella, quinella, wide, reserved,
// exacta, trio, trifecta.
inline constexpr Field kReturned{50, 9};
inline constexpr Field kReturnedHorses{59, 28};
inline constexpr Field kReturnedBrackets{87, 8};
inline constexpr Field kReturnedSameBrackets{95, 8};
inline constexpr Field kHorsePopularity{12, 2};    // win and place
inline constexpr Field kBracketPopularity{12, 2};  // bracket quinella
inline constexpr Field kPairPopularity{14, 3};     // quinella, wide, exacta
inline constexpr Field kTrioPopularity{16, 3};
inline constexpr Field kTrifectaPopularity{16, 4};
}  // namespace hr

namespace odds {
// Sales flags: 0 not sold, 7 on sale; O1 holds three (win, place, bracket quinella) and
// the places paid by the place pool.
inline constexpr Field kSaleFlag{40, 1};
inline constexpr Field kPlaceSaleFlag{41, 1};
inline constexpr Field kBracketSaleFlag{42, 1};
inline constexpr Field kPlacesPaid{43, 1};
// Trio and trifecta entries: three horses (2 each), then odds and popularity.
inline constexpr Field kTripleHorses{1, 6};
inline constexpr Field kTrioOdds{7, 6};
inline constexpr Field kTrioPopularity{13, 3};
inline constexpr Field kTrifectaOdds{7, 7};
inline constexpr Field kTrifectaPopularity{14, 4};
}  // namespace odds

namespace wh {
inline constexpr Field kAnnouncedAt{28, 8};
// Horses: number (2), name (36), weight (3), sign (1), change (3).
inline constexpr Block kHorses{36, 45, 18};
inline constexpr Field kNumber{1, 2};
inline constexpr Field kName{3, 36};
inline constexpr Field kWeight{39, 3};
inline constexpr Field kChange{42, 4};
}  // namespace wh

namespace ys {
inline constexpr Field kWeekday{26, 1};
// Up to three graded races of the day: special number (4), name (60), short names (20,
// 12, 6), edition (3), grade (1), race type (2), symbol (3), weight type (1), distance
// (4), track (2).
inline constexpr Block kGraded{27, 118, 3};
inline constexpr Field kSpecialNumber{1, 4};
inline constexpr Field kName{5, 60};
inline constexpr Field kShortName10{65, 20};
inline constexpr Field kShortName6{85, 12};
inline constexpr Field kShortName3{97, 6};
inline constexpr Field kEdition{103, 3};
inline constexpr Field kGrade{106, 1};
inline constexpr Field kRaceType{107, 2};
inline constexpr Field kSymbol{109, 3};
inline constexpr Field kWeightType{112, 1};
inline constexpr Field kDistance{113, 4};
inline constexpr Field kTrack{117, 2};
}  // namespace ys

}  // namespace bv::demo::fields
