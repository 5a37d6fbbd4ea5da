// The line printer: plain text lines, line feeds and form feeds. Output goes
// to the file of --printer (appended), else to the system print spooler, else
// appended to PRINTER.TXT in the current directory. A printer that cannot be
// reached raises failure 57.
#pragma once

#include <string>

void setPrinterFile(const std::string& path);
// Sends bytes (code page 437) to the printer.
void printerWrite(const std::string& bytes);
// Ends the current print job (hands a spooled job to the spooler).
void printerFlush();
