// The line printer: plain text lines, line feeds and form feeds. Output goes
// to the file of --printer (appended), else to the system print spooler (lp,
// when it is on PATH), else appended to PRINTER.TXT in the current directory.
// What is sent in code page 437 is written for people to read: UTF-8 with
// LF line ends (a CR of the program's lines is dropped; form feeds stay).
// A printer that cannot be reached raises failure 57 naming the file, or
// "lp" for the spooler. The spooler has a time limit (20 s) to take a job
// and end; one that takes longer is stopped and the job counts as refused.
#pragma once

#include <string>

// The file of --printer; an empty path returns to the spooler or PRINTER.TXT.
void setPrinterFile(const std::string& path);
// Sends bytes (code page 437) to the printer.
void printerWrite(const std::string& bytes);
// Ends the current print job (hands a spooled job to the spooler). A job the
// spooler refused is kept, so that a retry sends it again.
void printerFlush();

// Gives up the job waiting for the spooler (the user gave up after a
// refusal or a spooler that did not answer): nothing sends it again, so the
// end of the run does not wait for the spooler once more.
void printerGiveUpJob();

// The spooler's time limit in milliseconds (tests shorten it).
void setSpoolerTimeLimit(int milliseconds);

// Where the printed report goes: the file's name, or "lp" for the spooler.
std::string printerDestination();

// The text a file or the spooler receives for bytes sent in code page 437.
std::string printedText(const std::string& bytes);
