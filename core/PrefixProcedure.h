// The contract between LoadZipCode and the directory's hundred prefix procedures.
//
// A prefix procedure answers the codes of one two-digit prefix. It finds the city by the suffix
// (the last three digits) of the value and stores the city, then the state code and, if it has
// one to give, the area code. A suffix that it does not list gives empty texts and area code 0.
// Every value is valid, and nothing is kept between calls.
#pragma once

#include <array>
#include <cstdint>

#include "core/Text.h"

namespace wendmoor {

// A ZIP code as a number: "00501" is 501.
using ZipValue = std::int32_t;

// What a procedure stores: the name of a city, which the build keeps within 32 characters, and
// the two-letter code of a state.
using City = FixedText<32>;
using State = FixedText<2>;

// A procedure in one of its two forms. Exactly one of the pointers is set.
struct PrefixProcedure {
  using Plain = void(City& city, State& state, ZipValue zip);
  using WithAreaCode = void(City& city, State& state, ZipValue zip, std::int16_t& area_code);

  constexpr PrefixProcedure(Plain& procedure) : plain(procedure) {}
  constexpr PrefixProcedure(WithAreaCode& procedure) : with_area_code(procedure) {}

  Plain* plain = nullptr;
  WithAreaCode* with_area_code = nullptr;
};

// The procedure of each prefix from "00" to "99". The directory defines it.
extern const std::array<PrefixProcedure, 100> kPrefixTable;

}  // namespace wendmoor
