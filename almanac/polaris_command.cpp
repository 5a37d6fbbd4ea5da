/*
 * Reads one sight from the command line, reduces it to a latitude and an azimuth, and prints them
 * as a block of text or as a CSV header and row. Control runs straight down: the options are read,
 * the needed ones checked, startCommand may end the run, and only then is the star looked up and
 * the sight reduced. Angles typed in degrees become radians before the engine gets them, and the
 * printing helpers turn them back. A RuntimeFailure on the way is turned into an exit status at
 * the end.
 */
#include "almanac/polaris_command.h"

#include <cstdio>
#include <ostream>

#include "almanac/command_output.h"
#include "almanac/days_work_options.h"
#include "almanac/position_text.h"
#include "almanac/sight_log.h"
#include "core/angles.h"
#include "core/failure.h"
#include "engine/polaris_latitude.h"

namespace {

constexpr const char* kCommand = "tolmera polaris";

}  // namespace

std::string polarisUsageText() {
  return "usage: tolmera polaris --at YYYY-MM-DDThh:mm:ssZ --lon LON --hs D.MM [--lat DR]\n"
         "                       [--ic MIN] [--eye M] [--temperature C] [--pressure HPA]\n"
         "                       [--format text|csv] [--data DIR]\n"
         "  --at    the instant of the sight, UTC\n"
         "  --lon   the DR longitude;  --lat  the DR latitude (picks the nearer root)\n"
         "  --hs    Polaris's sextant altitude;  --ic  index correction, minutes, added to Hs\n"
         "  --eye   height of eye, metres (default 0: no dip)\n"
         "  --temperature --pressure  the air of the refraction (default 10 C, 1010 hPa)\n" +
         positionFormsUsage();
}

int runPolarisCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  DaysWorkOptions o;
  std::string fault = readDaysWorkOptions(
      arguments,
      {"--at", "--lat", "--lon", "--hs", "--ic", "--eye", "--temperature", "--pressure", "--format", "--data"}, o);
  const std::optional<double> drLatitude = o.latitude;
  if (fault.empty() && !o.help) {
    // A fault already found is kept, and a call for help needs no other option. Only the first
    // option absent is reported: with neither --at nor --hs given, the message is about --at.
    if (!o.at) fault = "--at is needed";
    else if (!o.longitude) fault = "--lon is needed";
    else if (!o.hs) fault = "--hs is needed";
  }
  // The code below dereferences o.at, o.longitude and o.hs without a further test, so it relies on
  // a status coming back here whenever fault is set or help was asked for.
  if (const std::optional<int> status =
          startCommand(kCommand, fault, o.help, o.dataDirectory, polarisUsageText(), out, err)) {
    return *status;
  }
  try {
    const std::optional<SightBody> polaris = findSightBody("Polaris");
    if (!polaris) {
      err << kCommand << ": Polaris is not in the navigational star list\n";
      return kStatusFailed;
    }
    const Sight sight = sightOfOptions(o, *polaris, *o.at);
    const double longitude = *o.longitude * kRadiansPerDegree;
    // Without --lat the DR latitude goes in as an empty optional, not as 0, which would be a real
    // DR on the equator and would steer the choice of root.
    const PolarisLatitude result = latitudeByPolaris(
        sight, longitude, drLatitude ? std::optional<double>(*drLatitude * kRadiansPerDegree) : std::nullopt);
    if (!result.found) {
      err << kCommand << ": no latitude sees Polaris at Ho " << altitudeText(result.observedAltitude)
          << " at that hour\n";
      return kStatusFailed;
    }
    if (o.csv) {
      out << "utc,lon_deg,hs_deg,ho_deg,lha_deg,dec_deg,correction_min,latitude_deg,zn_deg\n";
      char corr[32];
      // The correction is in radians: 0.01 becomes 0.573 degrees and prints as 34.38 minutes.
      std::snprintf(corr, sizeof corr, "%.2f", result.correction * kDegreesPerRadian * 60.0);
      out << formatUtcInstant(*o.at) << "," << csvDegrees(longitude) << "," << csvDegrees(sight.sextantAltitude, 4)
          << "," << csvDegrees(result.observedAltitude, 4) << "," << csvDegrees(result.localHourAngle, 4) << ","
          << csvDegrees(result.declination) << "," << corr << "," << csvDegrees(result.latitude) << ","
          << csvDegrees(result.azimuth, 2) << "\n";
    } else {
      char line[160];
      out << "Latitude by Polaris at " << formatUtcInstant(*o.at) << ", longitude " << longitudeText(longitude)
          << "\n";
      std::snprintf(line, sizeof line, "Hs %s, IC %+.1f', eye %.1f m\n", altitudeText(sight.sextantAltitude).c_str(),
                    o.indexCorrection, o.eye);
      out << line;
      out << "  Ho                   " << altitudeText(result.observedAltitude) << "\n";
      out << "  Polaris              LHA " << courseText(result.localHourAngle) << "  dec "
          << latitudeText(result.declination) << "\n";
      std::snprintf(line, sizeof line, "  latitude - Ho        %+.1f' (the almanac's a0 + a1 + a2 - 1\xC2\xB0)\n",
                    result.correction * kDegreesPerRadian * 60.0);
      out << line;
      out << "Latitude               " << latitudeText(result.latitude) << "   (the spherical triangle, not a table)\n";
      out << "Polaris bears          " << courseText(result.azimuth) << " true\n";
    }
    return writtenStatus(out, err, kCommand);
  } catch (const RuntimeFailure& failure) {
    return dataFailureStatus(failure, err, kCommand);
  }
}
