/*
 * Renders a ProgramDoc as roff man pages. ManPage gives the program's own page, with optional EXIT
 * STATUS, EXAMPLES and SEE ALSO sections, and CommandManPage gives a shorter page for one command.
 * Both start with Header and share helpers for option heads, synopsis lines and paragraph lists.
 * All document text passes through Roff before it enters the page.
 */
#include <cctype>
#include <sstream>

#include "tools/manual/ProgramManual.h"

namespace drib::manual {
namespace {

// Text as roff shows it: backslashes doubled, a leading dot or quote kept
// from reading as a request, dashes as hyphen-minus.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // Only the start of the whole text is guarded: .TH becomes \&.TH.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string OptionHead(const OptionDoc& option) {
  std::string head;
  // Names are bold and comma-separated, and the value is italic: -o, --output OUT gives \fB\-o\fR,
  // \fB\-\-output\fR \fIOUT\fR.
  for (const std::string& name : option.names) head += (head.empty() ? "" : ", ") + ("\\fB" + Roff(name) + "\\fR");
  if (!option.value.empty()) head += " \\fI" + Roff(option.value) + "\\fR";
  return head;
}

std::string Synopsis(const std::string& program, const CommandDoc& command) {
  std::string line = "\\fB" + Roff(program) + " " + Roff(command.name) + "\\fR";
  if (!command.options.empty()) line += " [\\fIOPTIONS\\fR]";
  for (const ArgumentDoc& argument : command.arguments)
    line += " \\fI" + Roff(argument.name) + "\\fR" + (argument.many ? "..." : "");
  return line;
}

void Header(std::ostringstream& page, const std::string& name, const ProgramDoc& program) {
  // .TH receives the upper-cased page name, section 1, the manual date, the program and version as
  // the source, and the manual title.
  page << ".TH " << UpperCase(Roff(name)) << " 1 " << DRIB_MANUAL_DATE << " \"" << Roff(program.name) << " "
       << Roff(program.version)
       << "\" \"User Commands\"\n"
       << ".nh\n.ad l\n";  // no hyphens in names and options, no stretched lines
}

void Options(std::ostringstream& page, const std::vector<OptionDoc>& options) {
  for (const OptionDoc& option : options) {
    // .TP makes the option head the tag and the help its indented body; any choices follow in
    // parentheses, joined by commas.
    page << ".TP\n" << OptionHead(option) << "\n" << Roff(option.help);
    if (!option.choices.empty()) {
      std::string list;
      for (const std::string& choice : option.choices) list += (list.empty() ? "" : ", ") + choice;
      page << " (" << Roff(list) << ")";
    }
    page << "\n";
  }
}

void Arguments(std::ostringstream& page, const std::vector<ArgumentDoc>& arguments) {
  for (const ArgumentDoc& argument : arguments)
    page << ".TP\n\\fI" << Roff(argument.name) << "\\fR" << (argument.many ? "..." : "") << "\n"
         << Roff(argument.help) << "\n";
}

void Paragraphs(std::ostringstream& page, const std::vector<std::string>& paragraphs) {
  // Only paragraphs after the first get .PP, so the section does not open with an empty paragraph
  // break.
  for (std::size_t i = 0; i < paragraphs.size(); ++i) page << (i ? ".PP\n" : "") << Roff(paragraphs[i]) << "\n";
}

}  // namespace

std::string ManPage(const ProgramDoc& program) {
  std::ostringstream page;
  Header(page, program.name, program);
  page << ".SH NAME\n" << Roff(program.name) << " \\- " << Roff(program.summary) << "\n.SH SYNOPSIS\n";
  // A program without commands gets one generic synopsis line; otherwise each command gets its own
  // line, with .br forcing the breaks.
  if (program.commands.empty()) page << "\\fB" << Roff(program.name) << "\\fR [\\fIOPTIONS\\fR]\n";
  for (std::size_t i = 0; i < program.commands.size(); ++i)
    page << (i ? ".br\n" : "") << Synopsis(program.name, program.commands[i]) << "\n";
  page << ".SH DESCRIPTION\n";
  Paragraphs(page, program.description);
  if (!program.commands.empty()) {
    page << ".SH COMMANDS\n";
    for (const CommandDoc& command : program.commands) {
      // A period is appended after the help, so help texts are written without one. With
      // commandPages set, each entry refers to PROGRAM-COMMAND(1).
      page << ".TP\n" << Synopsis(program.name, command) << "\n" << Roff(command.help) << ".";
      if (program.commandPages)
        page << " See \\fB" << Roff(program.name + "-" + command.name) << "\\fR(1).";
      page << "\n";
    }
  }
  page << ".SH OPTIONS\n";
  Options(page, program.options);
  if (!program.exitStatus.empty()) {
    page << ".SH \"EXIT STATUS\"\n";
    Paragraphs(page, program.exitStatus);
  }
  if (!program.examples.empty()) {
    page << ".SH EXAMPLES\n";
    for (std::size_t i = 0; i < program.examples.size(); ++i)
      page << (i ? ".PP\n" : "") << ".nf\n" << Roff(program.examples[i]) << "\n.fi\n";
  }
  if (!program.seeAlso.empty()) {
    page << ".SH \"SEE ALSO\"\n";
    // Entries are separated by a comma and a newline, and roff fills them back onto one line.
    for (std::size_t i = 0; i < program.seeAlso.size(); ++i) page << (i ? ",\n" : "") << Roff(program.seeAlso[i]);
    page << "\n";
  }
  return page.str();
}

std::string CommandManPage(const ProgramDoc& program, const CommandDoc& command) {
  std::ostringstream page;
  // The name matches the file WriteManualFiles writes and the reference given in ManPage's
  // COMMANDS section.
  const std::string name = program.name + "-" + command.name;
  Header(page, name, program);
  page << ".SH NAME\n" << Roff(name) << " \\- " << Roff(command.help) << "\n.SH SYNOPSIS\n"
       << Synopsis(program.name, command) << "\n.SH DESCRIPTION\n" << Roff(command.help) << ".\n";
  if (!command.arguments.empty()) {
    page << ".SH ARGUMENTS\n";
    Arguments(page, command.arguments);
  }
  page << ".SH OPTIONS\n";
  Options(page, command.options);
  if (!program.exitStatus.empty()) {
    page << ".SH \"EXIT STATUS\"\n";
    Paragraphs(page, program.exitStatus);
  }
  page << ".SH \"SEE ALSO\"\n\\fB" << Roff(program.name) << "\\fR(1)\n";
  return page.str();
}

}  // namespace drib::manual
