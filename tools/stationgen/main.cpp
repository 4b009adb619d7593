// stationgen: writes the station table "stationData" from the station names and the curve below.
//   stationgen NAMES.tsv OUT
//
// The curve. Station n (1 to 20) earns b = 8^(n-1) coins a second at level 1, so each new station
// is worth eight of the one before. Its income table entry k (the income at level 10k + 1) is
// b x 1.6^k: every ten levels earn 1.6 times as much. Its unlock price is 300 b (five minutes of
// its own first income, a few coin squares' worth when it comes up), and the price of one level in
// the tenth k (price entry k, from level 10(k - 1) + 1) is 1.5 b x 1.72^(k - 1).
//
// Why it stays worth buying: a level in tenth k adds 0.06 x b x 1.6^k a second and costs
// 1.5 b x 1.72^k, so it pays for itself in 25 x (1.72 / 1.6)^k = 25 x 1.075^k seconds of that
// station's own income: 25 s at level 1, about 10 minutes at level 450 and 8 to 14 hours near level
// 999. Prices always grow a little faster than income, so every station keeps a next level within
// reach for weeks of play, and ranks (x1.5), sea animals and train parts only shorten the wait.
// The station tests check these bounds on the packaged table. Values keep three significant digits.

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kStations = 20;
constexpr int kEntries = 99;
constexpr double kStationStep = 8.0;
constexpr double kIncomeStep = 1.6;
constexpr double kPriceStep = 1.72;
constexpr double kUnlockSeconds = 300.0;
constexpr double kFirstLevelPrice = 1.5;

double threeDigits(double v) {
  if (v <= 0) return 0;
  const double scale = std::pow(10.0, std::floor(std::log10(v)) - 2);
  return std::round(v / scale) * scale;
}

std::string number(double v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, threeDigits(v));
  return ec == std::errc() ? std::string(buf, end) : "0";
}

std::string row(int n, const std::string& name, const std::string& penguin) {
  const double b = std::pow(kStationStep, n - 1);
  std::string out = std::to_string(n) + "\t" + name + "\t" + penguin;
  out += "\t" + number(kUnlockSeconds * b);
  for (int k = 1; k < kEntries; ++k)
    out += "\t" + number(kFirstLevelPrice * b * std::pow(kPriceStep, k - 1));
  for (int k = 0; k < kEntries; ++k)
    out += "\t" + number(b * std::pow(kIncomeStep, k));
  return out + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: stationgen NAMES.tsv OUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) return std::cerr << "cannot read " << argv[1] << "\n", 2;
  std::string text = "index\tname\tpenguinName";
  for (int k = 0; k < kEntries; ++k)
    text += "\tlvupPrice" + std::to_string(k);
  for (int k = 0; k < kEntries; ++k)
    text += "\tspec" + std::to_string(k);
  text += "\n";
  int expected = 1;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string index, name, penguin;
    std::getline(fields, index, '\t');
    std::getline(fields, name, '\t');
    std::getline(fields, penguin, '\t');
    if (index != std::to_string(expected) || name.empty() || penguin.empty())
      return std::cerr << argv[1] << ": expected station " << expected << ", got: " << line << "\n", 1;
    text += row(expected++, name, penguin);
  }
  if (expected != kStations + 1)
    return std::cerr << argv[1] << ": " << expected - 1 << " stations, not 20\n", 1;
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  return out ? 0 : 2;
}
