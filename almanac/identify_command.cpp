/*
 * Answers which bodies fit one observed altitude and azimuth, as a table or CSV. Control runs in
 * stages: options are read and checked, the start step may end the command, a position is settled,
 * then the search runs and its list is printed in the order received. The optional values are
 * dereferenced only after the checks, so that order must hold. The search finishes before the
 * first write of results, so a data failure in it leaves no half-printed table.
 */
#include "almanac/identify_command.h"

#include <cstdio>
#include <ostream>

#include "almanac/command_output.h"
#include "almanac/days_work_options.h"
#include "almanac/position_text.h"
#include "almanac/sight_log.h"
#include "core/angles.h"
#include "core/failure.h"
#include "engine/observer.h"
#include "engine/star_identification.h"

namespace {

constexpr const char* kCommand = "tolmera identify";

}  // namespace

std::string identifyUsageText() {
  return "usage: tolmera identify --at YYYY-MM-DDThh:mm:ssZ [--lat LAT --lon LON] --hs D.MM --zn DEG\n"
         "                        [--ic MIN] [--eye M] [--temperature C] [--pressure HPA]\n"
         "                        [--format text|csv] [--data DIR]\n"
         "  --at         the instant of the observation, UTC\n"
         "  --lat --lon  the DR (default: the position the program keeps)\n"
         "  --hs         the sextant altitude;  --zn  the azimuth observed, true degrees\n"
         "  --ic         index correction, minutes, added to Hs;  --eye  height of eye, metres\n"
         "  Candidates: the navigational stars, Venus, Mars, Jupiter and Saturn within\n"
         "  2 degrees in altitude and 5 in azimuth, nearest on the sky first.\n" +
         positionFormsUsage();
}

int runIdentifyCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                       std::ostream& out, std::ostream& err) {
  DaysWorkOptions o;
  // An empty fault means all is well so far; each later check runs only while it is empty, so the
  // first fault found is the one reported.
  std::string fault = readDaysWorkOptions(arguments,
                                          {"--at", "--lat", "--lon", "--hs", "--zn", "--ic", "--eye",
                                           "--temperature", "--pressure", "--format", "--data"},
                                          o);
  if (fault.empty()) fault = positionPairFault(o);
  // Help skips the required options, so --help alone is not refused for want of --at.
  if (fault.empty() && !o.help) {
    if (!o.at) fault = "--at is needed";
    else if (!o.hs) fault = "--hs is needed";
    else if (!o.zn) fault = "--zn is needed";
  }
  // A status here ends the command, whether for help or a fault. Past this point --at, --hs and
  // --zn are known to be present, which the dereferences below rely on.
  if (const std::optional<int> status =
          startCommand(kCommand, fault, o.help, o.dataDirectory, identifyUsageText(), out, err)) {
    return *status;
  }
  const std::optional<StoredPosition> kept = positionOrStored(o, storedPosition, kCommand, "the DR", err);
  if (!kept) return kStatusFailed;
  const StoredPosition& dr = *kept;
  try {
    // The body is what is being sought, so the sight is built with a default one.
    const Sight sight = sightOfOptions(o, SightBody{}, *o.at);
    // The option is in degrees and the search works in radians: 90 becomes about 1.5708.
    const double zn = *o.zn * kRadiansPerDegree;
    const std::vector<IdentifiedBody> found =
        identifyBody(sight, zn, Observer{dr.latitude, dr.longitude, 0.0}, identificationCandidates());
    char line[200];
    if (o.csv) {
      // The heading is written even when nothing matches, so an empty result is still a valid CSV
      // of one line.
      out << "rank,name,magnitude,hc_deg,zn_deg,ho_deg,separation_deg\n";
      int rank = 0;
      for (const IdentifiedBody& b : found) {
        // The temporary strings behind c_str() live until the call ends, so they may be used only
        // inside it. A row over 199 bytes would be cut and lose its newline.
        std::snprintf(line, sizeof line, "%d,%s,%.2f,%s,%s,%s,%s\n", ++rank, b.body.name.c_str(), b.magnitude,
                      csvDegrees(b.computedAltitude, 4).c_str(), csvDegrees(b.azimuth, 2).c_str(),
                      csvDegrees(b.observedAltitude, 4).c_str(), csvDegrees(b.separation, 3).c_str());
        out << line;
      }
    } else {
      out << "Which body at " << formatUtcInstant(*o.at) << " from the DR " << positionText(dr.latitude, dr.longitude)
          << "\n";
      out << "Observed Hs " << altitudeText(sight.sextantAltitude) << " on " << courseText(zn) << " true\n\n";
      // Finding nothing is an answer, not a failure: it goes on to the same final status as a full
      // table.
      if (found.empty()) {
        out << "No body near: no navigational star nor planet within 2\xC2\xB0 in altitude and 5\xC2\xB0"
               " in azimuth.\n";
      } else {
        out << "   body             mag     Hc         Zn       Ho         off\n";
        int rank = 0;
        for (const IdentifiedBody& b : found) {
          // The sign is forced on the magnitude so that bright bodies below zero line up with the
          // rest. The separation is held in radians and converted here.
          std::snprintf(line, sizeof line, "%2d %-15s %+5.1f   %-9s  %s   %-9s  %.1f\xC2\xB0\n", ++rank,
                        b.body.name.c_str(), b.magnitude, altitudeText(b.computedAltitude).c_str(),
                        courseText(b.azimuth).c_str(), altitudeText(b.observedAltitude).c_str(),
                        b.separation * kDegreesPerRadian);
          out << line;
        }
        out << "  (off: the arc on the sky between the body at the DR and the observation)\n";
      }
    }
    // Asked last, once either format has been written in full, so that the status can reflect the
    // whole output.
    return writtenStatus(out, err, kCommand);
  } catch (const RuntimeFailure& failure) {
    // Only RuntimeFailure is turned into a status; another exception type would leave the command.
    return dataFailureStatus(failure, err, kCommand);
  }
}
