/*
 * Turns the words of a command line into a noon sight report and an exit status. Options are read
 * and checked, a position is taken from them or from the caller's stored one, 12:00 zone time
 * there becomes an instant, and the engine finds apparent noon from that. With a sextant altitude,
 * a sight made for that noon gives the latitude as well. Positions are in radians, east positive,
 * while the zone is in whole hours, positive west.
 */
#include "almanac/noon_command.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "almanac/command_output.h"
#include "almanac/days_work_options.h"
#include "almanac/position_text.h"
#include "almanac/sight_log.h"
#include "core/angles.h"
#include "core/failure.h"
#include "engine/instant.h"
#include "engine/noon_sight.h"
#include "engine/observer.h"

namespace {

constexpr const char* kCommand = "tolmera noon";

// "12:19:42" of an instant's UT moved by hours.
std::string clockText(const Instant& instant, double hours) {
  // The cut relies on the fixed layout of the UTC text: in "2026-03-21T12:19:42Z" the date and the
  // T fill places 0 to 10, so the eight characters from 11 are the clock. The date is dropped,
  // even when the shift crosses midnight.
  const std::string utc = formatUtcInstant(instant.plusDays(hours / 24.0));
  return utc.substr(11, 8);
}

// "%+d" would print "+0" for zero, hence the separate case: 3 gives "+3", -10 gives "-10", 0 gives
// "0".
std::string zoneText(int zone) {
  char text[16];
  std::snprintf(text, sizeof text, "%+d", zone);
  return zone == 0 ? std::string("0") : std::string(text);
}

}  // namespace

std::string noonUsageText() {
  return "usage: tolmera noon --date YYYY-MM-DD [--lat LAT --lon LON] [--course DEG --speed KN]\n"
         "                    [--hs D.MM [--limb L|U] [--ic MIN] [--eye M] [--temperature C] [--pressure HPA]]\n"
         "                    [--format text|csv] [--data DIR]\n"
         "  --date       the day (its noon by the ship's zone)\n"
         "  --lat --lon  the DR at 12:00 zone time (default: the position the program keeps)\n"
         "  --course --speed  the ship's run, true degrees and knots (default: hove to)\n"
         "  --hs         the Sun's sextant altitude on the meridian; then the latitude\n"
         "  --limb       L lower (default) or U upper;  --ic  index correction, minutes,\n"
         "               added to Hs;  --eye  height of eye, metres (default 0: no dip)\n"
         "  --temperature --pressure  the air of the refraction (default 10 C, 1010 hPa)\n" +
         positionFormsUsage();
}

int runNoonCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                   std::ostream& out, std::ostream& err) {
  DaysWorkOptions o;
  std::string fault =
      readDaysWorkOptions(arguments,
                          {"--date", "--lat", "--lon", "--course", "--speed", "--hs", "--limb", "--ic", "--eye",
                           "--temperature", "--pressure", "--format", "--data"},
                          o);
  // The checks run in order and the first fault found is the one kept, since each later test is
  // skipped once fault is set. Asking for help waives the date.
  if (fault.empty()) fault = positionPairFault(o);
  if (fault.empty() && !o.help && !o.date) fault = "--date is needed";
  if (fault.empty() && o.course.has_value() != o.speed.has_value()) fault = "--course and --speed go together";
  // Below this point o.date is dereferenced without a test, which relies on startCommand giving a
  // status for a fault and for help.
  if (const std::optional<int> status =
          startCommand(kCommand, fault, o.help, o.dataDirectory, noonUsageText(), out, err)) {
    return *status;
  }
  const std::optional<StoredPosition> kept = positionOrStored(o, storedPosition, kCommand, "the position", err);
  if (!kept) return kStatusFailed;
  const StoredPosition& position = *kept;
  try {
    // 12:00 zone time of the date at the DR's longitude.
    const int zone = static_cast<int>(std::lround(-position.longitude * kDegreesPerRadian / 15.0));
    // The zone is the longitude over 15, rounded to the nearest hour with the sign turned: 28.5
    // degrees west gives 1.9, so zone 2, and 12:00 zone time is 14:00 UT. East longitudes give
    // negative zones and so an earlier UT.
    const Instant drTime = Instant::fromUT(o.date->julianDayUT() + (12.0 + zone) / 24.0);
    const ShipMotion motion{o.course.value_or(0.0) * kRadiansPerDegree, o.speed.value_or(0.0)};
    const NoonTime noon = localApparentNoon(drTime, Observer{position.latitude, position.longitude, 0.0}, motion);
    std::optional<NoonLatitude> latitude;
    Sight sight;
    // The sight is timed at the noon just found, so noon must be computed first. Without --hs both
    // latitude and sight stay unset, and sight is read again only where latitude holds a value.
    if (o.hs) {
      sight = sightOfOptions(o, *findSightBody("Sun"), noon.instant);
      latitude = latitudeFromMeridianAltitude(noon, sight);
    }
    // The noon and the latitude are both worked out before the first write, so a RuntimeFailure
    // from that work leaves no half report on out.
    if (o.csv) {
      out << "noon_utc,zone,zone_time,lat_deg,lon_deg,dec_deg,hc_deg,sun_bears,ho_deg,zd_deg,latitude_deg\n";
      // Zone time is UT less the zone, hence the minus: at zone +3, 15:12:00 UT reads 12:12:00.
      // The zone used is the one returned with the noon, not the one computed above for the DR.
      out << formatUtcInstant(noon.instant) << "," << zoneText(noon.zoneHours) << ","
          << clockText(noon.instant, -noon.zoneHours) << "," << csvDegrees(noon.latitude) << ","
          << csvDegrees(noon.longitude) << "," << csvDegrees(noon.declination) << ","
          << csvDegrees(noon.meridianAltitude, 4) << "," << (noon.sunBearsNorth ? "north" : "south") << ",";
      if (latitude) {
        out << csvDegrees(latitude->observedAltitude, 4) << "," << csvDegrees(latitude->zenithDistance, 4) << ","
            << csvDegrees(latitude->latitude);
      } else {
        // The comma after sun_bears is already written, so these two make three empty fields and
        // the row keeps the header's eleven columns.
        out << ",,";
      }
      out << "\n";
    } else {
      out << "Noon sight from the DR " << positionText(position.latitude, position.longitude) << " at "
          << formatUtcInstant(drTime) << " (12:00 zone time)";
      if (motion.speedKnots > 0.0) {
        out << ", running " << courseText(motion.course) << " at " << o.speed.value_or(0.0) << " kn";
      }
      out << "\n";
      out << "Local apparent noon    " << formatUtcInstant(noon.instant) << "   zone time "
          << clockText(noon.instant, -noon.zoneHours) << " (zone " << zoneText(noon.zoneHours) << ")\n";
      // A ship that does not move is still at the DR printed in the first line, so its position is
      // given again only for a run.
      if (motion.speedKnots > 0.0) {
        out << "  the ship then at     " << positionText(noon.latitude, noon.longitude) << "\n";
      }
      out << "Sun's declination      " << latitudeText(noon.declination) << "\n";
      out << "Meridian altitude Hc   " << altitudeText(noon.meridianAltitude) << " at the DR, the Sun bearing "
          << (noon.sunBearsNorth ? "north (000\xC2\xB0)" : "south (180\xC2\xB0)") << "\n";
      if (latitude) {
        char line[160];
        std::snprintf(line, sizeof line, "Hs %s %s limb, IC %+.1f', eye %.1f m\n", altitudeText(sight.sextantAltitude).c_str(),
                      o.limb == Limb::Upper ? "upper" : "lower", o.indexCorrection, o.eye);
        out << "\n" << line;
        out << "  Ho                   " << altitudeText(latitude->observedAltitude) << "\n";
        // The side of the zenith decides the sign of the zenith distance. With declination 20
        // north and zd 30, a Sun to the south gives 20 + 30 = 50 north; a Sun to the north gives
        // 20 - 30 = -10, that is 10 south.
        out << "  zenith distance      " << altitudeText(latitude->zenithDistance) << "  (Sun "
            << (latitude->sunBearsNorth ? "north of the zenith: latitude = dec - zd" :
                                          "south of the zenith: latitude = dec + zd")
            << ")\n";
        if (latitude->ambiguous) {
          out << "  The Sun is within 1' of the zenith: its side, and so the latitude, cannot be told.\n";
        } else {
          out << "Latitude               " << latitudeText(latitude->latitude) << "\n";
        }
      }
    }
    return writtenStatus(out, err, kCommand);
  } catch (const RuntimeFailure& failure) {
    return dataFailureStatus(failure, err, kCommand);
  }
}
