// The look table: size, look and caption of every generated picture, and where each size comes
// from. Rows are matched in order on the file name (exact, or a prefix ending in '*'), so the
// specific rows come before the general ones of the same game.
#include "Look.h"

namespace vt::media {
namespace {

using L = Look;

// Order decides between overlapping rows. "LinesBtn" and "LineWindow" stand before "Line*", which
// would otherwise make pay lines of them, and SubSimpleScreen4's "Button1*" stands before the "*"
// row that gives other games a previous icon. Put a new row above any wider pattern that also fits
// it. The optional last braces are a DrawnPart: in StakeBtn, {62, 0, 44, 36} at x 410 draws the
// face from x 472 up to 516, short of the total bet at 521. Zero width and height, as in {0, 0, 0,
// 0, 366, 57}, keep the whole picture and give only its place on the page.
constexpr LookRow ROWS[] = {
    // The slot game's screen.
    {"MainSlots", "Background", 960, 576, L::SlotScreen, "", 0x2A1450,
     "design size; reel window at (142,57) about 678x377; sky transparent over the level backdrop"},
    {"MainSlots", "Frame", 678, 377, L::ReelFrame, "", 0xD4A017,
     "placed at the reel set's origin; windows at the reel corners x 7,144,278,414,550, y 7, 121x363"},
    {"MainSlots", "allSymbols", 121, 3630, L::SymbolStrip, "", 0x000000,
     "one column of 121x121 cells, symbol N at y = N x 121; 30 symbols in the symbol table"},
    // Buttons, at their places on the screen.
    {"MainSlots", "spin", 150, 70, L::Button, "SPIN", 0x1FA84A, "at (684,501), above the bottom edge"},
    {"MainSlots", "altSpin", 150, 70, L::Button, "SPIN", 0x1FA84A, "pressed face of spin"},
    {"MainSlots", "InternetBtn", 130, 40, L::Button, "", 0x2F6FD6, "at (68,7); the game writes \"More Games\""},
    {"MainSlots", "altInternetBtn", 130, 40, L::Button, "", 0x2F6FD6, "pressed face"},
    {"MainSlots", "LinesBtn", 96, 40, L::Button, "LINES +", 0x7A3FC8, "at (319,453), left of the line window"},
    {"MainSlots", "altLinesBtn", 96, 40, L::Button, "LINES +", 0x7A3FC8, "pressed face"},
    {"MainSlots", "SoundButton", 52, 56, L::Button, "icon:sound", 0x2F6FD6,
     "at (13,-7); sound on; drawn from its eighth row, the stage's top edge, so that its whole rim shows",
     {0, 7, 52, 49}},
    {"MainSlots", "altSoundButton", 52, 56, L::Button, "icon:mute", 0x2F6FD6, "the sound-off face it swaps to",
     {0, 7, 52, 49}},
    {"MainSlots", "GambleButton", 96, 60, L::Button, "icon:cards OFF", 0x6B6B6B,
     "at (852,69); the face shown while gambling is off, as it is at the start; taller to hold the \"Gamble\" "
     "the game writes below the icon"},
    {"MainSlots", "altGambleButton", 96, 60, L::Button, "icon:cards ON", 0xC8322F,
     "the face the toggle swaps to while gambling is on"},
    {"MainSlots", "FreeBonusButton", 140, 70, L::Button, "FREE BONUS", 0xE08A00, "at (157,501)"},
    {"MainSlots", "altFreeBonusButton", 140, 70, L::Button, "FREE BONUS", 0xE08A00, "pressed face"},
    {"MainSlots", "StakeBtn", 106, 36, L::Button, "+", 0x7A3FC8,
     "at (410,534); the stake window's text runs to x 468, so the face is drawn from x 472, clear of the total "
     "bet at x 521", {62, 0, 44, 36}},
    {"MainSlots", "altStakeBtn", 106, 36, L::Button, "+", 0x7A3FC8, "pressed face", {62, 0, 44, 36}},
    {"MainSlots", "StakeDownButton", 44, 36, L::Button, "-", 0x7A3FC8, "at (313,534), left of the bet window"},
    {"MainSlots", "altStakeDownButton", 44, 36, L::Button, "-", 0x7A3FC8, "pressed face"},
    {"MainSlots", "MaxBetBtn", 110, 40, L::Button, "MAX BET", 0xC8322F, "at (485,453)"},
    {"MainSlots", "altMaxBetBtn", 110, 40, L::Button, "MAX BET", 0xC8322F, "pressed face"},
    {"MainSlots", "HelpButton", 100, 60, L::Button, "icon:globe", 0x2F6FD6,
     "at (22,490); taller to hold the game's \"MAP / HELP\""},
    {"MainSlots", "altHelpButton", 100, 60, L::Button, "icon:globe", 0x2F6FD6, "pressed face"},
    {"MainSlots", "AutoPlayBtn", 100, 60, L::Button, "icon:play", 0x1FA84A,
     "at (855,489); taller to hold the game's \"AUTO PLAY\""},
    {"MainSlots", "AutoPlayOn", 100, 60, L::Button, "icon:stop", 0xE08A00, "shown while autoplay runs"},
    {"MainSlots", "altAutoPlayBtn", 100, 60, L::Button, "icon:play", 0x1FA84A, "pressed face"},
    // Meter windows: at least their text area plus offset.
    {"MainSlots", "GameLevelWindow", 72, 346, L::LevelMeter, "LEVEL", 0xD4A017,
     "at (39,67); transparent over the bar slot x 18-53, y 13-315; 346 high so that its caption has room under the "
     "slot's rim, clear of both rims, above the console at y 436"},
    {"MainSlots", "CreditWindow", 148, 46, L::Meter, "CREDIT", 0xD4A017,
     "at (137,439); text 126 wide at (20,16), its ink down to y 481: 148 x 46 keeps the amount clear of the rim"},
    {"MainSlots", "FreeSpinMessageWindow", 420, 30, L::Meter, "", 0xD4A017,
     "at (271,416), status line; drawn in x 296-666 about its centre, clear of the credit meter (to x 283) and "
     "the win meter (from x 668) whose tops it would cover", {25, 0, 370, 30}},
    {"MainSlots", "LineWindow", 60, 32, L::Meter, "", 0xD4A017, "at (420,471), between lines and max bet"},
    {"MainSlots", "WinWindow", 421, 44, L::Meter, "", 0xFF3B3B, "banner 421x44, text 384x21 at (18,2)"},
    {"MainSlots", "FixedWinWindow", 142, 46, L::Meter, "WIN", 0xD4A017,
     "at (668,440); text 124 wide at (18,16), its ink down to y 482: 46 high keeps the amount clear of the rim"},
    {"MainSlots", "ProgressiveWindow", 130, 60, L::Meter, "JACKPOT", 0xFF3B3B,
     "at (820,-12); text 108 at (14,26), its ink down to y 40; drawn from the stage's top edge (its row 12), "
     "caption above the amount, down to y 44 (its rim at y 43 and 44, clear of the amount's ink to y 40), where the "
     "max-bet notice hangs from it",
     {0, 12, 130, 45}},
    {"MainSlots", "BetPerLine", 100, 36, L::Meter, "", 0xD4A017,
     "at (368,534), between the stake buttons; as wide as its 100 px text area, which holds the top level's "
     "stakes at a readable size"},
    {"MainSlots", "TotalBetWindow", 97, 36, L::Meter, "", 0xD4A017,
     "at (521,534); its text area is 96 wide from its left edge: one more column and a face drawn from one column "
     "left of the picture, whose left rim is then a hairline, keep the rims clear of the largest total bet",
     {-1, 0, 98, 36}},
    {"MainSlots", "AutoPlayWindow", 40, 28, L::Meter, "", 0x1FA84A, "at (873,460); text 16x16 at (12,6)"},
    // After the buttons and windows whose names also begin with "Line".
    {"MainSlots", "Line*", 0, 0, L::PayLine, "", 0x000000,
     "placed at the pay-line table's corner; shape from the pay table; 9 px line, 34 px spacing"},
    // Foreground effect slots: sizes from the effect table.
    {"MainSlots", "Foreground0", 481, 57, L::Panel, "GOOD LUCK!", 0x7A3FC8, "481x57 at (221,1), game start"},
    {"MainSlots", "Foreground1", 481, 57, L::Panel, "3 SCATTERS WIN FREE SPINS", 0xC8322F,
     "481x57 at (221,1), over the game's banner: drawn 401 wide about its middle, so that widened to 120 % as it "
     "fades out it fills the banner (x 221-702) and its words stay on it",
     {40, 0, 401, 57}},
    {"MainSlots", "Foreground2", 263, 418, L::Figure, "GOOD LUCK", 0xE08A00,
     "263x418 waiting beyond the left edge; it slides 96 px into view, so it is drawn in its right 90 px",
     {171, 0, 90, 418}},
    {"MainSlots", "Foreground3", 117, 68, L::Panel, "JACKPOT $10+ BETS", 0xFF3B3B, "117x68 at (695,0)"},
    {"MainSlots", "Foreground4", 97, 324, L::Glow, "column", 0xFFD24A, "97x324 at (863,157), side lights"},
    {"MainSlots", "Foreground8", 134, 44, L::Plate, "hanging", 0x000000,
     "at (822,34); the game writes the max-bet note in red, which the picture's width keeps small, centred a third "
     "down the picture's height: 44 high puts its ink at y 50 to 60, in the middle of a dark opaque plate behind "
     "it, so that nothing shows through, drawn from its twelfth row (y 45) to y 66, above the gamble button (at "
     "the required minimum font size, the note fits the plate less its rim); the plate hangs from the jackpot "
     "window's lower rim, which stands for its own top rim", {0, 11, 134, 22}},
    {"MainSlots", "Foreground10", 477, 56, L::Panel, "FREE SPINS", 0x1FA84A, "477x56 at (225,1)"},
    {"MainSlots", "Foreground11", 558, 511, L::Burst, "FREE SPINS!", 0x1FA84A, "558x511 at (2,-10)"},
    {"MainSlots", "Foreground12", 397, 404, L::Burst, "FREE", 0xE08A00, "397x404 at (574,39)"},
    {"MainSlots", "Foreground13", 305, 370, L::Badge, "FREE SPINS", 0x2F6FD6, "305x370, turns about itself"},
    {"MainSlots", "Foreground18", 960, 576, L::Scene, "", 0xC8322F,
     "full screen, drops in from above; the bonus's name is on the panel of slot 19 over it"},
    {"MainSlots", "Foreground19", 875, 214, L::Panel, "'ZUV OVOD URO' BONUS", 0xE08A00, "875x214 at (56,166)"},
    {"MainSlots", "Foreground21", 97, 324, L::Glow, "column", 0x4AF0FF, "97x324 at (863,157), on any win"},
    {"MainSlots", "Foreground22", 50, 50, L::Coin, "", 0xD4A017, "50x50 flying coin"},
    {"MainSlots", "Foreground23", 50, 50, L::Coin, "", 0xD4A017, "50x50 flying coin"},
    {"MainSlots", "Foreground24", 50, 50, L::Coin, "", 0xD4A017, "50x50 flying coin"},
    {"MainSlots", "Foreground25", 1, 1, L::Blank, "", 0, "carrier of a named effect; never seen"},
    {"MainSlots", "Foreground26", 517, 162, L::Panel, "", 0xE08A00, "value window; text 440x100 at (40,40)"},
    {"MainSlots", "Foreground27", 624, 394, L::Panel, "", 0x1FA84A, "value window; text 520x290 at (50,50)"},
    {"MainSlots", "Foreground30", 676, 376, L::Glow, "", 0xFFD24A, "676x376 at (144,58), over the reels"},
    {"MainSlots", "Foreground31", 527, 526, L::Burst, "", 0xFFD24A, "527x526, turns about its middle"},
    {"MainSlots", "Foreground32", 517, 162, L::Panel, "", 0xC8322F, "value window; text 450x80 at (30,40)"},
    {"MainSlots", "Foreground36", 1, 1, L::Blank, "", 0, "off-screen carrier of a named effect"},
    {"MainSlots", "Foreground40", 676, 376, L::Glow, "", 0x4AF0FF, "676x376 at (144,58), five of a kind"},
    {"MainSlots", "Foreground41", 527, 526, L::Burst, "", 0x4AF0FF, "527x526, turns about its middle"},
    {"MainSlots", "Foreground53", 1, 1, L::Blank, "", 0, "off-screen carrier of a named effect"},
    {"MainSlots", "Foreground5", 110, 110, L::CellGlow, "", 0x4AF0FF, "one reel cell, 110x110, centred on it"},
    {"MainSlots", "Foreground6", 110, 110, L::CellGlow, "", 0xFCD703, "one reel cell, 110x110, turns"},
    {"MainSlots", "Foreground7", 124, 124, L::CellGlow, "", 0xFF3B3B, "one reel cell, 124x124"},
    {"MainSlots", "Foreground51", 960, 440, L::ClipFrame, "Foreground50", 0x7A3FC8,
     "at (0,0); fades in with the level's description for the 500 ms before the level-up clip of slot 50 starts: "
     "that clip's first frame, so the words come in on their panel"},
    {"MainSlots", "Foreground52", 960, 576, L::Blank, "", 0,
     "carrier of the level number at (440,85); clear, the number stands on the level-up panel under it"},
    {"MainSlots", "Foreground*", 960, 576, L::Carrier, "", 0xFFD24A, "full-screen carriers of the game's own text"},
    {"MainSlots", "BackDrops0", 64, 64, L::Blank, "", 0, "never shown"},
    {"MainSlots", "BackDrops1", 960, 576, L::Scene, "FREE SPINS", 0x8A1FA8, "full-screen free-spin backdrop"},
    {"MainSlots", "BackDrops2", 24, 24, L::Lamp, "", 0xFFD24A,
     "at (294,448), between the credit window and the lines button: a lamp set in the console"},
    {"MainSlots", "BackDrops*", 18, 70, L::Lamp, "", 0xFFD24A,
     "at (138,495) and (666,494), beside the free-bonus and spin buttons: columns of lamps set in the console"},

    // 'ZUV OVOD URO'.
    {"SubAdvancedPick2", "Background", 960, 576, L::Scene, "'ZUV OVOD URO'\nPICK 3 OF THE 4 SUSPECTS", 0xB5651D,
     "design size; says what to do between the picks-left and bonus-win windows"},
    {"SubAdvancedPick2", "IdleImage*", 72, 180, L::Figure, "?", 0x6B4A2B, "about 72x180, the selected chain"},
    {"SubAdvancedPick2", "SelectedImage*", 72, 180, L::Figure, "!", 0xE08A00, "same size as the idle picture"},
    {"SubAdvancedPick2", "WinImage*", 164, 454, L::Figure, "GOT HIM!", 0x1FA84A, "about 164x454, centre"},
    // The JPEG cards show the screen behind their rounded corners, at the place each comes to rest.
    {"SubAdvancedPick2", "LoseImage0", 197, 442, L::Figure, "ESCAPED", 0x8A8A8A, "about 197x442 at (366,57)",
     {0, 0, 0, 0, 366, 57}},
    {"SubAdvancedPick2", "LoseImage1", 197, 442, L::Figure, "ESCAPED", 0x8A8A8A, "at (367,57)", {0, 0, 0, 0, 367, 57}},
    {"SubAdvancedPick2", "LoseImage2", 197, 442, L::Figure, "ESCAPED", 0x8A8A8A, "at (366,56)", {0, 0, 0, 0, 366, 56}},
    {"SubAdvancedPick2", "LoseImage3", 197, 442, L::Figure, "ESCAPED", 0x8A8A8A, "at (363,58)", {0, 0, 0, 0, 363, 58}},
    {"SubAdvancedPick2", "RevealBtn", 64, 52, L::Button, "", 0x9FB6CD,
     "at (879,491); the game writes a red \"T\" on it; ends above the \"Turbo\" caption at y 544"},
    {"SubAdvancedPick2", "altRevealBtn", 64, 52, L::Button, "", 0x9FB6CD, "pressed face"},
    {"SubAdvancedPick2", "WinningsWindow", 136, 35, L::Meter, "", 0xD4A017,
     "at (817,33), under the 140 px \"BONUS WIN\" panel; text 130 wide at (3,6), its ink down to y 63 where "
     "commas reach below the line: 35 high keeps it clear of the rim"},
    {"SubAdvancedPick2", "PicksLeft", 60, 32, L::Meter, "", 0xD4A017, "at (20,33); text at (3,6)"},
    {"SubAdvancedPick2", "PickCaptionGraphic", 120, 30, L::Panel, "", 0x6B4A2B, "holds \"X7\" or \"Bad Luck\""},
    {"SubAdvancedPick2", "FinalWinWindow", 624, 394, L::Panel, "", 0xB5651D, "text 520x290 at (50,150)"},
    {"SubAdvancedPick2", "BackDrops0", 960, 270, L::Carrier, "", 0x3A6EA5,
     "960x270 at (0,0), over the pick captions: a light haze that leaves them readable"},
    {"SubAdvancedPick2", "BackDrops1", 960, 576, L::Carrier, "", 0xE08A00,
     "full screen, over the pick captions: sparkles on clear ground, so the captions show through"},
    {"SubAdvancedPick2", "BackDrops6", 197, 442, L::Figure, "", 0x4A4A4A, "197x442 at (368,66)",
     {0, 0, 0, 0, 368, 66}},
    {"SubAdvancedPick2", "BackDrops*", 960, 576, L::Carrier, "", 0xFFD24A, "full screen"},
    {"SubAdvancedPick2", "Foreground0", 148, 282, L::Figure, "", 0xB5651D, "148x282 at (504,102)"},
    {"SubAdvancedPick2", "Foreground1", 268, 209, L::Burst, "", 0xE08A00, "268x209 at (332,182)"},
    {"SubAdvancedPick2", "Foreground2", 73, 259, L::Glow, "", 0xFFD24A, "73x259 at (366,62)"},
    {"SubAdvancedPick2", "Foreground3", 148, 282, L::Figure, "", 0xB5651D, "148x282 at (415,63)"},
    {"SubAdvancedPick2", "Foreground4", 73, 259, L::Glow, "", 0xFFD24A, "73x259 at (282,136)"},
    {"SubAdvancedPick2", "Foreground5", 134, 283, L::Figure, "", 0x6B4A2B, "134x283 at (367,219)"},
    {"SubAdvancedPick2", "Foreground6", 134, 283, L::Figure, "", 0x6B4A2B, "134x283 at (226,193)"},
    {"SubAdvancedPick2", "Foreground7", 120, 188, L::Badge, "", 0xD4A017, "120x188 at (442,313)"},
    {"SubAdvancedPick2", "Foreground8", 120, 188, L::Badge, "", 0xD4A017, "120x188 at (501,346)"},
    {"SubAdvancedPick2", "Foreground9", 456, 151, L::Panel, "YOU WIN!", 0xC8322F, "456x151 at (238,243)"},
    {"SubAdvancedPick2", "Foreground10", 140, 40, L::Panel, "", 0x6B4A2B,
     "at (813,1); caption drawn by the game; drawn down to y 32, above the bonus-win window at y 33",
     {0, 0, 140, 32}},
    {"SubAdvancedPick2", "Foreground11", 150, 40, L::Panel, "", 0x6B4A2B,
     "at (15,0); caption drawn by the game; drawn down to y 32, above the picks-left window at y 33",
     {0, 0, 150, 33}},
    {"SubAdvancedPick2", "Foreground12", 70, 30, L::Panel, "", 0x6B4A2B, "at (883,544); caption by the game"},

    // 'DOUBLE OR NOTHING'.
    {"SubAdvancedPick3", "Background", 960, 576, L::Scene, "", 0x136B3A,
     "design size; no faint title, which the cards would cut into stray letters (the banner names the game)"},
    {"SubAdvancedPick3", "IdleImage*", 180, 258, L::Card, "back", 0xC8322F, "180x258 cards, red back"},
    {"SubAdvancedPick3", "WinImage*", 180, 258, L::Card, "red", 0xC8322F, "face in the back's colour doubles"},
    {"SubAdvancedPick3", "LoseImage2", 180, 257, L::Card, "black", 0x202020, "card 2's lose face is 180x257"},
    {"SubAdvancedPick3", "LoseImage*", 180, 258, L::Card, "black", 0x202020, "face in the other colour loses"},
    {"SubAdvancedPick3", "CollectWinBtn", 160, 60, L::Button, "COLLECT", 0x1FA84A, "at (25,494)"},
    {"SubAdvancedPick3", "altCollectWinBtn", 160, 60, L::Button, "COLLECT", 0x1FA84A, "pressed face"},
    // The screen's texts keep their colours; the plates behind them give them their contrast: dark
    // under the light grey, gold and white texts, light under the red ones.
    {"SubAdvancedPick3", "WinningsWindow", 180, 100, L::Plate, "", 0x140A26,
     "at (775,440); the game writes \"Bonus Win\" in light grey at its top and the amount in gold at (30,56)"},
    {"SubAdvancedPick3", "FinalWinWindow", 624, 394, L::Plate, "", 0x0B3A20, "white text 520x290 at (50,150)"},
    {"SubAdvancedPick3", "BackDrops0", 540, 130, L::Blank, "", 0x0E4D2A,
     "at (211,346), carrying the rule text: 130 high so that the text starts below the collect bar's line"},
    {"SubAdvancedPick3", "BackDrops1", 679, 139, L::Banner, "DOUBLE OR NOTHING", 0xFFF3D6,
     "679x139 banner, drops in; the game's name between fans of red and black cards above the red \"TO GAMBLE PICK "
     "A CARD\" the game writes on it (ink 120-558 x 101-126), on the plain plate"},
    {"SubAdvancedPick3", "BackDrops2", 260, 76, L::Plate, "", 0x0A2E1A,
     "at (2,442), holding \"Press At Any Time\" over the collect button: 76 high puts the caption below the bar "
     "and clear of the plate's top rim (its ink from y 447)",
     {0, 0, 260, 36}},
    {"SubAdvancedPick3", "BackDrops3", 962, 66, L::Plate, "", 0xFFF3D6,
     "at (-1,408); 66 high fits its three-line caption at about 18 px; the first line, in red, lies on a light "
     "band at the top, down to y 435, clear of its ink (to y 430); the rest is clear for the texts below",
     {0, 0, 962, 28}},
    {"SubAdvancedPick3", "BackDrops5", 139, 92, L::Plate, "", 0x0A2E1A,
     "at (9,9), odds note in four lines, its caption offset (6,10) inside the rim; ends at x 148, where the "
     "banner begins, and above the cards at y 142"},

    // Help pages, hub, win lines and story.
    {"SubSimpleScreen13", "Background", 960, 576, L::Carrier, "hub", 0x2A1450, "transparent where the map shows"},
    {"*", "Background", 960, 576, L::Scene, "", 0x2A1450, "design size"},
    {"SubSimpleScreen13", "Button2*", 100, 60, L::Button, "icon:help", 0x2F6FD6,
     "at (22,490); taller to hold the game's \"MORE HELP\""},
    {"SubSimpleScreen13", "Button3*", 160, 60, L::Button, "PLAY", 0x1FA84A, "at (565,501), flashes"},
    {"SubSimpleScreen13", "*InternetBtn", 150, 44, L::Button, "", 0x2F6FD6, "link button; the game writes its caption"},
    {"SubSimpleScreen13", "CreditsWindow", 160, 66, L::Meter, "", 0xD4A017, "at least 160x66; text from (7,8)"},
    {"SubSimpleScreen13", "GameLevelWindow", 300, 55, L::LevelMeter, "LEVEL", 0xD4A017,
     "about 300x55; bar slot at x 47, y 11, 246x31"},
    {"SubSimpleScreen4", "Button1*", 80, 70, L::Button, "icon:next", 0x2F6FD6, "no caption; about 80x70"},
    {"SubSimpleScreen4", "Button2*", 80, 70, L::Button, "icon:previous", 0x2F6FD6, "no caption; about 80x70"},
    {"SubSimpleScreen14", "Button1*", 80, 70, L::Button, "icon:previous", 0x2F6FD6, "at (144,489), to page 9"},
    {"SubSimpleScreen15", "Button1*", 80, 70, L::Button, "icon:next", 0x2F6FD6, "at (830,489), to page 4"},
    {"*", "Button0*", 80, 70, L::Button, "icon:home", 0x1FA84A, "at (49,489), back to the slot game"},
    {"*", "Button1*", 80, 70, L::Button, "icon:previous", 0x2F6FD6, "at (144,489)"},
    {"*", "Button2*", 80, 70, L::Button, "icon:next", 0x2F6FD6, "at (830,489)"},
    {"*", "Overlay0", 218, 22, L::Panel, "VANTRELLO - PLAY MONEY ONLY", 0x2A1450,
     "small strip at (371,552), above the stage's lower edge"},
    {"SubSimpleScreen14", "Overlay2", 560, 360, L::Diagram, "lines", 0x2A1450,
     "the pay-line diagram at (128,75), ending left of the page's text at (705,380)"},
    {"SubSimpleScreen15", "Overlay5", 260, 380, L::Figure, "", 0xE08A00, "story picture at (7,84)"},
    {"SubSimpleScreen15", "Overlay7", 340, 170, L::JourneyCard, "", 0x1B4F8A,
     "at (600,90), beside the story's first paragraphs: the route from Miami out to Tokyo and back to Beverly Hills",
     {0, 0, 0, 0, 600, 90}},
    {"SubSimpleScreen4", "Overlay1", 860, 370, L::Diagram, "screen", 0x2A1450,
     "the slot screen at (55,69), drawn between the page's caption columns (x 200 and 780); the captions stand "
     "on the page's own background",
     {150, 0, 570, 370, 55, 69}},
    {"SubSimpleScreen5", "Overlay1", 860, 372, L::Diagram, "paytable", 0x2A1450,
     "symbols beside pay texts; 372 high, so that the rim stays clear of the last row's ink (to y 435)"},
    {"SubSimpleScreen6", "Overlay2", 860, 370, L::Diagram, "scatter", 0x2A1450, "main picture at (51,72)",
     {0, 0, 0, 0, 51, 72}},
    {"SubSimpleScreen7", "Overlay1", 860, 370, L::Diagram, "bonus", 0x2A1450, "main picture at (54,71)",
     {0, 0, 0, 0, 54, 71}},
    {"SubSimpleScreen8", "Overlay2", 860, 330, L::Diagram, "cards", 0x2A1450,
     "main picture at (54,77), ending above the page's rule text at (150,420); its panel drawn from its 46th row "
     "(y 122), below the page's heading (ink to y 120), which stands on the page's own background",
     {0, 45, 860, 285, 54, 77}},
    {"SubSimpleScreen9", "Overlay2", 860, 370, L::Diagram, "jackpot", 0x2A1450, "main picture at (51,72)",
     {0, 0, 0, 0, 51, 72}},
    {"*", "Overlay*", 130, 54, L::Badge, "VANTRELLO", 0xD4A017,
     "corner picture at (818,11), ending above the reels page's caption at (780,65)"},

    // Level backdrops and the journey map.
    {"Common", "GameLevelBackgrounds*", 960, 576, L::LevelSky, "", 0x2A1450,
     "full screen, one per level, under the slot screen: no faint title, which the reel window would cut into "
     "stray letters (the level meter and the journey map name the level)"},
    {"SupportGame", "Coin_Rotate_Angle_00000", 40, 40, L::Coin, "", 0xD4A017, "coin particle, about 40x40"},
    {"SupportGame", "TinyBadge_960_576", 40, 40, L::Badge, "", 0xC8322F, "badge particle, about 40x40"},
    {"SupportGame", "backgroundMap", 960, 576, L::WorldMap, "", 0x1B4F8A, "world map under the city points"},
    {"SupportGame", "levelOverlay*", 960, 576, L::CityMark, "", 0xFFD24A, "at (0,0), marks the level's city"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed elsewhere. It
// refers to the table without copying it; as the array lives for the whole run, the span and
// references to its rows never dangle. Rows come out in the order written above, which findLook
// relies on to meet the specific ones first.
std::span<const LookRow> lookRows() { return ROWS; }

}  // namespace vt::media
