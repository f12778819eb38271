// krv chart, krv report and krv stats --chart as a script sees them; the
// pictures drawn by rsvg-convert and read back as pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "cli/terminal_bars.h"
#include "krv_cli_fixture.h"

namespace krv {
namespace {

// The attributes of one <rect class="bar" ...> (or class="hit").
struct Rect {
  std::string cls;
  double x = 0, y = 0, width = 0, height = 0;
  std::optional<double> value;  // data-count, or data-mean for positions
  std::string number;           // data-number or data-position
  bool hasPosition = false;
};

std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const size_t at = tag.find(key);
  if (at == std::string::npos) return std::nullopt;
  const size_t from = at + key.size();
  return tag.substr(from, tag.find('"', from) - from);
}

std::vector<Rect> Rects(const std::string& svg, const std::string& cls) {
  std::vector<Rect> rects;
  for (size_t at = svg.find("<rect class=\"" + cls + "\""); at != std::string::npos;
       at = svg.find("<rect class=\"" + cls + "\"", at + 1)) {
    const std::string tag = svg.substr(at, svg.find('>', at) - at);
    Rect r;
    r.cls = cls;
    r.x = std::stod(*Attribute(tag, "x"));
    r.y = std::stod(*Attribute(tag, "y"));
    r.width = std::stod(*Attribute(tag, "width"));
    r.height = std::stod(*Attribute(tag, "height"));
    if (auto count = Attribute(tag, "data-count")) r.value = std::stod(*count);
    if (auto mean = Attribute(tag, "data-mean")) r.value = std::stod(*mean);
    r.hasPosition = Attribute(tag, "data-position").has_value();
    r.number = Attribute(tag, "data-number").value_or(Attribute(tag, "data-position").value_or(""));
    rects.push_back(r);
  }
  return rects;
}

// A grey picture read from a binary PGM file.
struct Grey {
  int width = 0, height = 0;
  std::string pixels;
  int At(int x, int y) const {
    return static_cast<unsigned char>(pixels[static_cast<size_t>(y) * width + x]);
  }
};

std::optional<Grey> ReadPgm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  Grey grey;
  in >> magic >> grey.width >> grey.height >> maxValue;
  if (!in || magic != "P5" || maxValue != 255) return std::nullopt;
  in.get();
  grey.pixels.assign(std::istreambuf_iterator<char>(in), {});
  if (grey.pixels.size() != static_cast<size_t>(grey.width) * grey.height) return std::nullopt;
  return grey;
}

// The SVG drawn to PNG by rsvg-convert, then made grey by ImageMagick.
std::optional<Grey> Draw(const std::string& svgFile) {
  const std::string png = svgFile + ".png";
  const std::string pgm = svgFile + ".pgm";
  if (std::system(("rsvg-convert -o " + png + " " + svgFile).c_str()) != 0) return std::nullopt;
  if (std::system(("convert " + png + " -colorspace Gray -depth 8 pgm:" + pgm).c_str()) != 0) {
    return std::nullopt;
  }
  return ReadPgm(pgm);
}

class CliCharts : public testing::KrvCliTest {
 protected:
  // Thirty drawings of a 5-number game up to 15: 10 11 12 13 14 first,
  // then 1 2 3 4 7 nineteen times, then 5 6 7 8 9 ten times. 7 is in all
  // drawings but the first; 15 in none.
  static void MakeLotto() {
    std::vector<std::string> lines;
    for (int i = 1; i <= 30; ++i) {
      const std::string date = "202401" + std::string(i < 10 ? "0" : "") + std::to_string(i);
      const char* numbers = i == 1    ? "10-11-12-13-14"
                            : i <= 20 ? "01-02-03-04-07"
                                      : "05-06-07-08-09";
      lines.push_back("\"" + date + "\",\"" + numbers + "\"");
    }
    WriteFile("LOTNAMES.KRV", Lines({"\"L5\",\"15\",5", "\"EMPTY\",\"15\",5", "\"P3\",\"9\",3"}));
    WriteFile("L5.KRV", Lines(lines));
    WriteFile("P3.KRV",
              Lines({"\"20240101\",\"123\"", "\"20240102\",\"145\"", "\"20240103\",\"199\""}));
  }
};

struct KindCase {
  const char* kind;
  const char* title;
  const char* scope;
  std::string tallest;  // data-number (data-position) of the tallest bar
};

const KindCase kKinds[] = {
    {"counts", "L5: times each number was drawn", "30 drawings, 2024-01-01 to 2024-01-30", "7"},
    // 15 was never drawn: current and longest gap 30.
    {"gaps", "L5: drawings since each number was last drawn", "30 drawings", "15"},
    // 17 nineteen times, in the bin of 16 and 17.
    {"sums", "L5: sums of the numbers of each drawing", "30 drawings", "16"},
    {"positions", "L5: mean of each sorted position", "30 drawings", "5"},
    // 7 hits in every column.
    {"hits", "L5: hit chart of the last 25 drawings",
     "the last 25 of 30 drawings, 2024-01-06 to 2024-01-30", "7"},
};

TEST_F(CliCharts, EveryKindIsAPlainSvgWithBarsInProportionAndTheExpectation) {
  MakeLotto();
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.kind);
    const testing::KrvResult result = Krv({"chart", "L5", "--kind", c.kind, "--svg", "-"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string& svg = result.out;
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_NE(svg.find("version=\"1.1\""), std::string::npos);
    EXPECT_NE(svg.find(c.title), std::string::npos);
    EXPECT_NE(svg.find(c.scope), std::string::npos);
    EXPECT_NE(svg.find("font-family=\"sans-serif\""), std::string::npos);
    EXPECT_TRUE(std::regex_search(svg, std::regex("class=\"expected[ \"]")));
    // Nothing outside the file: no script, no link, only references to its own ids.
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_EQ(svg.find("href"), std::string::npos);
    EXPECT_FALSE(std::regex_search(svg, std::regex("url\\([^#]")));
    EXPECT_EQ(svg.find("font-family=\""), svg.rfind("font-family=\""));

    const std::vector<Rect> bars = Rects(svg, "bar");
    ASSERT_FALSE(bars.empty());
    double scale = 0;
    for (const Rect& bar : bars) {
      ASSERT_TRUE(bar.value) << bar.number;
      // The hit chart's bars lie across, the others stand.
      const double length = std::string(c.kind) == "hits" ? bar.width : bar.height;
      if (scale == 0 && *bar.value > 0) scale = length / *bar.value;
      // Heights have two decimals, the means of the positions four.
      EXPECT_NEAR(length, *bar.value * scale, 0.01 + 0.0001 * length) << bar.number;
    }
    const Rect* tallest = &bars.front();
    for (const Rect& bar : bars) {
      if (*bar.value > *tallest->value) tallest = &bar;
    }
    EXPECT_EQ(tallest->number, c.tallest);
  }
}

TEST_F(CliCharts, TheDrawnPictureIsDarkestWhereTheTallestBarStands) {
  MakeLotto();
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.kind);
    const std::string file = std::string(c.kind) + ".svg";
    ASSERT_EQ(Krv({"chart", "L5", "--kind", c.kind, "--svg", file}).status, 0);
    const std::string svg = FileBytes(file);
    ASSERT_EQ(std::system(("xmllint --noout " + file).c_str()), 0) << "not well formed";
    const std::optional<Grey> picture = Draw(file);
    ASSERT_TRUE(picture) << "rsvg-convert or convert failed";
    const std::string tag = svg.substr(svg.find("<svg "), svg.find('>', svg.find("<svg ")));
    EXPECT_EQ(std::to_string(picture->width), *Attribute(tag, "width"));
    EXPECT_EQ(std::to_string(picture->height), *Attribute(tag, "height"));

    const bool rows = std::string(c.kind) == "hits";
    // The hit chart's bars lie across: its darkest pixel row is the row of
    // the most hits. Elsewhere the darkest pixel column is in the tallest bar.
    // Columns are measured over the plot's height, without the headings.
    int top = 0, bottom = rows ? picture->width : picture->height;
    if (!rows) {
      const std::vector<Rect> plot = Rects(svg, "plot-area");
      ASSERT_EQ(plot.size(), 1u);
      top = static_cast<int>(plot[0].y);
      bottom = static_cast<int>(plot[0].y + plot[0].height);
    }
    const int lines = rows ? picture->height : picture->width;
    int darkest = 0;
    long most = -1;
    for (int i = 0; i < lines; ++i) {
      long ink = 0;
      for (int j = top; j < bottom; ++j)
        ink += 255 - (rows ? picture->At(j, i) : picture->At(i, j));
      if (ink > most) {
        most = ink;
        darkest = i;
      }
    }
    bool inTallest = false;
    for (const Rect& bar : Rects(svg, "bar")) {
      if (bar.number != c.tallest) continue;
      const double from = rows ? bar.y : bar.x;
      const double to = from + (rows ? bar.height : bar.width);
      if (darkest >= from - 0.5 && darkest <= to + 0.5) inTallest = true;
    }
    EXPECT_TRUE(inTallest) << "darkest " << (rows ? "row " : "column ") << darkest;
  }
}

TEST_F(CliCharts, DigitCountsNameTheirPositionAndTheBonusHasAChartOfItsOwn) {
  MakeLotto();
  const testing::KrvResult digits = Krv({"chart", "P3", "--kind", "counts", "--svg", "-"});
  ASSERT_EQ(digits.status, 0) << digits.err;
  const std::vector<Rect> bars = Rects(digits.out, "bar");
  ASSERT_EQ(bars.size(), 30u);
  for (const Rect& bar : bars) EXPECT_TRUE(bar.hasPosition);
  EXPECT_NE(digits.out.find("data-number=\"1\" data-position=\"1\" data-count=\"3\""),
            std::string::npos);
  EXPECT_NE(digits.out.find(">position 3</text>"), std::string::npos);

  WriteFile("LOTNAMES.KRV", Lines({"\"PB\",\"20\",8"}));
  WriteFile("PB.KRV", Lines({"\"20240101\",\"01-02-03-04-05 (B-03)\"",
                             "\"20240102\",\"06-07-08-09-10 (B-04)\"",
                             "\"20240103\",\"01-02-03-04-05 (B-03)\""}));
  const testing::KrvResult bonus =
      Krv({"chart", "PB", "--kind", "counts", "--bonus", "--svg", "-"});
  ASSERT_EQ(bonus.status, 0) << bonus.err;
  // Bonus balls 1 to 4, the highest drawn: 3 twice, 4 once.
  ASSERT_EQ(Rects(bonus.out, "bar").size(), 4u);
  EXPECT_NE(bonus.out.find("data-number=\"3\" data-count=\"2\""), std::string::npos);
  EXPECT_NE(bonus.out.find("bonus balls 1-4"), std::string::npos);
  // The report shows the bonus ball's counts beside the main numbers' charts.
  const testing::KrvResult report = Krv({"report", "PB", "--html", "page.html"});
  ASSERT_EQ(report.status, 0) << report.err;
  EXPECT_EQ(report.out, "");
  const std::string page = FileBytes("page.html");
  EXPECT_NE(page.find("<figure id=\"chart-bonus-counts\">"), std::string::npos);
  EXPECT_NE(page.find("PB: times each bonus ball was drawn"), std::string::npos);
}

TEST_F(CliCharts, FailuresExitWithOneLine) {
  MakeLotto();
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;  // the start of the one line
  };
  std::vector<Case> cases = {
      {{"chart", "L5", "--kind", "counts", "--svg", "no-such-folder/c.svg"},
       2,
       "krv: no-such-folder/c.svg: could not be written"},
      {{"report", "L5", "--html", "no-such-folder/r.html"},
       2,
       "krv: no-such-folder/r.html: could not be written"},
      {{"chart", "EMPTY", "--kind", "counts", "--svg", "-"},
       2,
       "krv: EMPTY.KRV: holds no drawings"},
      {{"chart", "L5", "--kind", "count", "--svg", "-"}, 1, "krv: --kind: count not in"},
      {{"chart", "L5", "--kind", "counts", "--bonus", "--svg", "-"},
       1,
       "krv: --bonus: L5 has no bonus ball"},
      {{"chart", "L5", "--kind", "sums", "--bonus", "--svg", "-"}, 1, "krv: --bonus: only"},
      {{"chart", "L5", "--kind", "sums", "--last", "0", "--svg", "-"}, 1, "krv: --last:"},
      {{"chart", "L5", "--kind", "sums"}, 1, "krv: --svg is required"},
      {{"stats", "L5", "--chart", "--json"}, 1, "krv: --json excludes --chart"},
  };
  if (access("/dev/full", W_OK) == 0) {
    cases.push_back({{"chart", "L5", "--kind", "hits", "--svg", "/dev/full"},
                     2,
                     "krv: /dev/full: could not be written"});
  }
  for (const Case& c : cases) {
    const testing::KrvResult result = Krv(c.args);
    EXPECT_EQ(result.status, c.status) << c.args[0] << " " << result.err;
    EXPECT_TRUE(result.err.starts_with(c.error)) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST_F(CliCharts, TheReportHoldsTheStatisticsAndEveryChartWithoutOutsideReferences) {
  MakeLotto();
  const testing::KrvResult result = Krv({"report", "L5", "--html", "-", "--last", "25"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string& html = result.out;
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"en\">"));
  EXPECT_NE(html.find("<meta name=\"viewport\""), std::string::npos);
  EXPECT_NE(html.find("@media print"), std::string::npos);
  EXPECT_NE(html.find("5-number game, numbers 1-15; the last 25 of 30 drawings, 2024-01-06 to "
                      "2024-01-30"),
            std::string::npos);
  // Of the last 25, 7 came up 25 times against 25 * 5 / 15 = 8.33 expected.
  EXPECT_NE(html.find("<tr><td>7</td><td>25</td><td>8.33</td><td>2.36</td><td>0</td><td>0</td>"
                      "</tr>"),
            std::string::npos);
  EXPECT_NE(html.find("<p>Uniformity: chi-square "), std::string::npos);
  EXPECT_NE(html.find("Past frequencies do not change the odds of the next drawing."),
            std::string::npos);
  size_t pictures = 0;
  for (size_t at = html.find("<svg "); at != std::string::npos; at = html.find("<svg ", at + 1))
    ++pictures;
  EXPECT_EQ(pictures, 5u);
  EXPECT_EQ(html.find("<?xml"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("href"), std::string::npos);
  EXPECT_EQ(html.find("src="), std::string::npos);
  EXPECT_FALSE(std::regex_search(html, std::regex("url\\([^#]")));
  // The pattern tables of the same 25 drawings: 1 2 3 4 7 fifteen times,
  // then 5 6 7 8 9 ten times. Each holds 3 odd numbers of the 8 in 1-15,
  // against 25 C(8,3) C(7,2) / C(15,5) = 9.79 expected; 23 of the 24
  // drawings after another repeat all 5, one (the change) only the 7.
  EXPECT_NE(html.find("<h3>Odd numbers in a drawing</h3>"), std::string::npos);
  EXPECT_NE(html.find("<tr><td>3</td><td>25</td><td>9.79</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("Drawings holding two neighbours n and n+1: 25 (expected "),
            std::string::npos);
  const size_t repeats = html.find("<h3>Numbers repeated from the drawing before</h3>");
  ASSERT_NE(repeats, std::string::npos);
  EXPECT_NE(html.find("<tr><td>1</td><td>1</td>", repeats), std::string::npos);
  EXPECT_NE(html.find("<tr><td>5</td><td>23</td>", repeats), std::string::npos);
  EXPECT_NE(html.find("<tr><td>01-02</td><td>15</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("Many tables give some large differences by chance alone"),
            std::string::npos);
}

TEST_F(CliCharts, StatsChartDrawsBarsFittedToColumns) {
  MakeLotto();
  setenv("COLUMNS", "40", 1);
  setenv("LC_ALL", "C", 1);
  const testing::KrvResult result = Krv({"stats", "L5", "--chart"});
  unsetenv("COLUMNS");
  unsetenv("LC_ALL");
  ASSERT_EQ(result.status, 0) << result.err;
  // 40 columns: "NN" and a blank, 34 cells, a blank and "NN". 7 (29 times)
  // fills every cell; the expected 10 is at cell 34 * 10 / 29 = 11.7; 1
  // is 34 / 29 = 1 and 1/8 cells, shown as one.
  EXPECT_NE(result.out.find("\n 7 ###########|###################### 29\n"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("\n 5 ###########|                       10\n"), std::string::npos);
  EXPECT_NE(result.out.find("\n10 #          |                        1\n"), std::string::npos);
  EXPECT_NE(result.out.find("\n15            |                        0\n"), std::string::npos);
  EXPECT_NE(result.out.find("Uniformity: chi-square"), std::string::npos);
}

TEST(TerminalBars, BlocksWithEighthsOrHashesAndTheExpectedMark) {
  Chart chart;
  for (int v : {7, 3, 0}) {
    ChartSlot slot;
    slot.number = v;
    slot.label = std::to_string(v);
    slot.bars.push_back({0, static_cast<double>(v)});
    slot.expected = ChartExpectation{2, 0.5, 3.5};
    chart.slots.push_back(slot);
  }
  // 20 columns: the label, a blank, 16 cells, a blank, the count. 7 is the
  // top, so 3 takes 3/7 of 16 cells = 6 and 7/8; 2 is at cell 4.
  EXPECT_EQ(TerminalBars(chart, {20, true}),
            "7 ████│███████████ 7\n"
            "3 ████│█▉          3\n"
            "0     │            0\n"
            "│ marks the count a\n"
            "  fair drawing\n"
            "  gives, 2.0; 2\n"
            "  standard\n"
            "  deviations either\n"
            "  side: 0.5 to 3.5\n");
  EXPECT_EQ(TerminalBars(chart, {20, false}).substr(0, 63),
            "7 ####|########### 7\n"
            "3 ####|##          3\n"
            "0     |            0\n");
}

TEST(TerminalBars, TheLocaleAndTheWidthComeFromTheEnvironment) {
  struct Case {
    const char* all;
    const char* ctype;
    const char* lang;
    bool utf8;
  };
  for (const Case& c :
       {Case{nullptr, nullptr, "en_US.UTF-8", true}, Case{"C", nullptr, "en_US.UTF-8", false},
        Case{"", "C.utf8", "C", true}, Case{nullptr, nullptr, nullptr, false},
        Case{nullptr, "POSIX", "de_DE.UTF-8", false}}) {
    for (auto [name, value] :
         {std::pair{"LC_ALL", c.all}, std::pair{"LC_CTYPE", c.ctype}, std::pair{"LANG", c.lang}}) {
      if (value) {
        setenv(name, value, 1);
      } else {
        unsetenv(name);
      }
    }
    EXPECT_EQ(Utf8Locale(), c.utf8) << (c.all ? c.all : "-") << " " << (c.ctype ? c.ctype : "-")
                                    << " " << (c.lang ? c.lang : "-");
  }
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  unsetenv("LANG");
  setenv("COLUMNS", "132", 1);
  EXPECT_EQ(TerminalColumns(), 132);
  if (!isatty(STDOUT_FILENO)) {
    for (const char* bad : {"wide", "0", "-5", ""}) {
      setenv("COLUMNS", bad, 1);
      EXPECT_EQ(TerminalColumns(), 80) << bad;
    }
  }
  unsetenv("COLUMNS");
}

}  // namespace
}  // namespace krv
