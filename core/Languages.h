#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::core {

// The catalogue for the player's languages, `tags` in order of preference (BCP 47 "pt-AO" or
// POSIX "pt_AO" forms): the first tag that is English, C or POSIX, or has a catalogue (itself,
// a shorter form, or its language's: Portuguese outside Brazil reads Portugal's, Chinese by
// its script, Nynorsk Bokmål) wins. Answers the catalogue's name ("pt_PT"), or empty for
// the designed English. `has` tells whether a catalogue of that name exists.
std::string chooseCatalogue(const std::vector<std::string>& tags,
                            const std::function<bool(const std::string&)>& has);

} // namespace kelvane::core
