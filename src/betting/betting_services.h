#pragma once
// What the shell calls of the betting service client. Until it is built these do nothing.
namespace bv {

// Fills the bet list of the selected race and records its summary line.
void BuildBetList();
// Opens the betting service window for deposits.
void IPAT_HP();

}  // namespace bv
