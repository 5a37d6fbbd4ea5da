// The line printer: plain text lines, line feeds and form feeds. Output goes
// to the file of --printer (appended), else to the system print spooler (lp,
// when it is on PATH), else appended to PRINTER.TXT in the current directory.
// A file receives the bytes as sent (code page 437); the spooler gets the job
// as UTF-8 when it is flushed. A printer that cannot be reached raises
// failure 57.
#pragma once

#include <string>

// The file of --printer; an empty path returns to the spooler or PRINTER.TXT.
void setPrinterFile(const std::string& path);
// Sends bytes (code page 437) to the printer.
void printerWrite(const std::string& bytes);
// Ends the current print job (hands a spooled job to the spooler). A job the
// spooler refused is kept, so that a retry sends it again.
void printerFlush();
