// The journey's cities with their map points, level 1 first.
#include "Cities.h"

namespace vt::media {

// A row's position sets its level: level 3 is index 2, Rio at (288, 394), so moving a row
// renumbers levels. A missing row still compiles and leaves a null name last.
const City CITIES[20] = {
    {"Miami", 167, 237},     {"Mexico", 111, 261},    {"Rio", 288, 394},       {"Buenos Aires", 232, 429},
    {"Cape Town", 478, 431}, {"Casablanca", 396, 219}, {"Rome", 460, 185},     {"London", 417, 146},
    {"Prague", 478, 148},    {"Moscow", 547, 130},    {"Cairo", 523, 226},     {"Singapore", 756, 320},
    {"Sydney", 895, 440},    {"Manila", 815, 276},    {"New Delhi", 665, 215}, {"Beijing", 777, 178},
    {"Tokyo", 858, 199},     {"New York", 198, 177},  {"Las Vegas", 69, 177},  {"Beverly Hills", 55, 209},
};

}  // namespace vt::media
