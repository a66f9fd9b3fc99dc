// What the TeX reader knows about the macros of the output: the arguments that each takes, and what it does.
#pragma once

#include <cstdint>
#include <string_view>

namespace tov::test {

/// The form of an argument. Its letter stands for it in the table below.
enum class Shape : char {
  integer = 'i',
  decimal = 'd',
  length = 'l',
  shift = 'o',  // a length by which the voice moves
  pitch = 'p',  // its octave marks last to the end of the TeX group
  head = 'h',   // the pitch of a note head
  grace_head = 'g',
  music = 'm',  // set in place, in no TeX group
  graces = 's',
  grouped_graces = 'S',
  box = 'b',  // music in a box: neither its octave marks nor its steps reach the outside
  text = 't',
  bare_count = 'C',  // without braces, as TeX's own commands read it
  bare_length = 'L',
  bare_glue = 'G',
};

/// What a macro does besides reading its arguments. A beam, slur or hairpin number is the first argument.
enum class Effect : std::uint8_t {
  none,
  open_notes,
  open_widthless_notes,
  next_voice,
  close_notes,
  begin_graces,
  end_graces,
  open_beam,
  join_beam,
  change_beam,
  end_beam,
  open_slur,
  end_slur,
  open_hairpin,
  end_hairpin,
  define,
  let,
  load_font,
  input,
  advance,
};

struct TexMacro {
  std::string_view names;   // without backslashes, parted by blanks
  std::string_view shapes;  // one letter for each argument
  Effect effect = Effect::none;
  int steps = 0;  // by which it moves the voice on
};

/// A control word that is not listed takes no argument and does nothing that the reader follows.
inline constexpr TexMacro tex_macros[] = {
    // Notes groups
    {"pnotes", "d", Effect::open_notes},
    {"znotes", "", Effect::open_widthless_notes},
    {"nextvoice", "", Effect::next_voice},
    {"en", "", Effect::close_notes},
    {"sk", "", Effect::none, 1},
    {"bsk", "", Effect::none, -1},
    {"off", "o"},
    {"ast", "d"},
    {"loff roff", "m"},
    {"loffset roffset", "dm"},

    // Notes and rests
    {"breve wh hu hl qu ql cu cl ccu ccl cccu cccl ccccu ccccl", "h", Effect::none, 1},
    {"brevep whp hup hlp qup qlp cup clp ccup cclp cccup ccclp", "h", Effect::none, 1},
    {"brevepp whpp hupp hlpp qupp qlpp cupp clpp ccupp cclpp cccupp ccclpp", "h", Effect::none, 1},
    {"brevem whm hum hlm qum qlm cum clm ccum cclm cccum ccclm", "hp", Effect::none, 1},
    {"zbreve zbrevep zbrevepp zw zwp zwpp zh zhp zhpp zq zqp zqpp", "h"},
    {"lw lwp lwpp lh lhp lhpp lq lqp lqpp rw rwp rwpp rh rhp rhpp rq rqp rqpp", "h"},
    {"qqs hs qs ds qp hpause hpausep hpausepp pause pausep pausepp pausc PAuse PAusep PAusepp", "", Effect::none, 1},
    {"lifthpause lifthpausep lifthpausepp liftpause liftpausep liftpausepp liftpausc", "i", Effect::none, 1},
    {"liftPAuse liftPAusep liftPAusc", "i", Effect::none, 1},
    {"CenterBar", "bdb"},
    {"mbrest mbrt", "idd"},
    {"pt ppt", "p"},
    {"TOVpt", "ddi"},
    {"stemlength slx", "d"},

    // Grace notes
    {"shlft", "ds"},
    {"gaft", "dS"},
    {"settiny", "", Effect::begin_graces},
    {"resetsize", "", Effect::end_graces},
    {"zqu zql zcu zcl zccu zccl zcccu zcccl zccccu zccccl", "g"},
    {"grcu grcl", "g", Effect::none, 1},
    {"zqb", "ig", Effect::join_beam},

    // Beams, tuplets and tremolos
    {"ibu ibbu ibbbu ibbbbu ibbbbbu ibbbbbbu ibl ibbl ibbbl ibbbbl ibbbbbl ibbbbbbl", "ipi", Effect::open_beam},
    {"qb qbp qbpp hb hbp hbpp", "ih", Effect::join_beam, 1},
    {"qbm hbm", "ihp", Effect::join_beam, 1},
    {"nbbu nbbbu nbbbbu nbbbbbu nbbbbbbu nbbl nbbbl nbbbbl nbbbbbl nbbbbbbl", "i", Effect::change_beam},
    {"rbbu rbbbu rbbbbu rbbbbbu rbbbbbbu rbbl rbbbl rbbbbl rbbbbbl rbbbbbbl", "i", Effect::change_beam},
    {"tbbu tbbbu tbbbbu tbbbbbu tbbbbbbu tbbl tbbbl tbbbbl tbbbbbl tbbbbbbl", "i", Effect::change_beam},
    {"tbu tbl", "i", Effect::end_beam},
    {"xnum xnumt", "dpi"},
    {"ovbkt unbkt", "pdi"},
    {"trmu trrmu trrrmu trml trrml trrrml Trmu Trrmu Trrrmu Trml Trrml Trrrml", "p"},

    // Slurs and ties
    {"isluru islurd", "ip", Effect::open_slur},
    {"isu isd", "ipd", Effect::open_slur},
    {"tslur", "ip", Effect::end_slur},
    {"ts", "ipd", Effect::end_slur},
    {"ttie", "i", Effect::end_slur},
    {"midslur psforts", "i"},
    {"curve", "iii"},

    // Accidentals and ornaments
    {"fl sh na dfl dsh bigfl bigsh bigna bigdfl bigdsh", "p"},
    {"cfl csh cna cdfl cdsh bigcfl bigcsh bigcna bigcdfl bigcdsh", "p"},
    {"esharp eflat enat qsharp qflat qnat qedit lpn rpn ccoda ssegno", "p"},
    {"mtr shake mordent xtr ptr upz lpz uppz ust lst usf lsf usfz", "p"},
    {"fermataup Fermataup fermatadown Fermatadown", "p"},
    {"Trille trille", "pd"},
    {"arpeggio raisearp segnoo", "ii"},
    {"pbreath pcaesura", "id"},

    // Dynamics, figures and words
    {"tovdyn", "idb"},
    {"txtdyn", "idt"},
    {"hpstrt", "id", Effect::open_hairpin},
    {"hpcend hpdend", "iid", Effect::end_hairpin},
    {"Icresc Idecresc", "iid", Effect::open_hairpin},
    {"Tcresc", "iid", Effect::end_hairpin},
    {"Figu Figt Cont Cott", "it"},
    {"zcharnote", "pt"},
    {"tovlyr at", "t"},
    {"titles", "dtdtdtd"},

    // Staves, bars, systems and pages
    {"setmaxslurs setmaxinstruments generalsignature meterN newtimes", "i"},
    {"setstaffs setclef setsign tovclef meterfrac meterfracS", "ii"},
    {"setsize settrebleclefsymbol", "ib"},
    {"setname", "it"},
    {"generalmeter", "b"},
    {"Setvolta readmod", "t"},
    {"addspace hardspace", "l"},
    {"interstaff", "d"},
    {"newmovement", "iii"},
    {"toppageno", "iit"},

    // TeX's own commands, and registers that the output sets
    {"def", "", Effect::define},
    {"let", "", Effect::let},
    {"font", "", Effect::load_font},
    {"input", "", Effect::input},
    {"advance", "", Effect::advance},
    {"hbox", "b"},
    {"special", "t"},
    {"ifcase tracingstats startbarno figdrop figdtwo", "C"},
    {"raise lower kern vskip hsize vsize hoffset voffset parindent", "L"},
    {"parskip", "G"},
    {"elemskip afterruleskip beforeruleskip stafftopmarg staffbotmarg", "L"},
};

}  // namespace tov::test
