/*
 * Works out a compass error, or a day's table of the Sun's amplitudes, from one command line.
 * runCompassCommand reads the words into a DaysWorkOptions, gathers the first fault in one string,
 * lets startCommand end the command for help or a fault, and then settles the position. From there
 * --amplitude leads to printAmplitudes, and without it the bearing goes to checkCompass. Option
 * values stay in degrees until they are handed to the engine, which works in radians.
 */
#include "almanac/compass_command.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "almanac/command_output.h"
#include "almanac/days_work_options.h"
#include "almanac/position_text.h"
#include "almanac/sight_log.h"
#include "core/angles.h"
#include "core/calendar.h"
#include "core/failure.h"
#include "engine/compass_check.h"
#include "engine/observer.h"

namespace {

constexpr const char* kCommand = "tolmera compass";

// The letter before the number comes from the event, the one after it from the sign, and the
// number is printed without a sign. A rising with amplitude -12.0 degrees (-0.2094 rad) gives "E
// 12.0°S". Zero counts as north.
std::string amplitudeText(double amplitude, bool rising) {
  char text[40];
  std::snprintf(text, sizeof text, "%s%.1f\xC2\xB0%s", rising ? "E " : "W ",
                std::fabs(amplitude) * kDegreesPerRadian, amplitude < 0.0 ? "S" : "N");
  return text;
}

const char* horizonWord(AmplitudeHorizon h) {
  return h == AmplitudeHorizon::Celestial ? "celestial" : "visible";
}

// Needs o.date set, which runCompassCommand checks first. It returns 0 on each path, and the
// caller takes the exit status from writtenStatus instead.
int printAmplitudes(const DaysWorkOptions& o, const StoredPosition& at, std::ostream& out) {
  const CalendarDate date = julianDayToCalendar(o.date->julianDayUT());
  LocalDay day;
  day.year = date.year;
  day.month = date.month;
  // The calendar day is a real number: floor drops its fraction, and lround then only turns the
  // whole value into an int.
  day.day = static_cast<int>(std::lround(std::floor(date.day)));
  // The zone is the nearest whole hour to longitude / 15, east positive: -70 degrees gives -4.67
  // and so -5, while -4.4833 gives -0.30 and so 0. A half rounds away from zero, so 7.5 degrees
  // east is zone 1.
  const int zone = static_cast<int>(std::lround(at.longitude * kDegreesPerRadian / 15.0));
  day.zoneHours = zone;
  const DayAmplitudes amplitudes = sunAmplitudes(day, Observer{at.latitude, at.longitude, 0.0}, o.eye);
  // The CSV table has no legend, and a day without events leaves just its header line.
  if (o.csv) {
    out << "event,horizon,utc,zn_deg,amplitude_deg,dec_deg\n";
    for (const SunAmplitude& a : amplitudes.events) {
      out << (a.rising ? "rising" : "setting") << "," << horizonWord(a.horizon) << ","
          << formatUtcInstant(a.instant) << "," << csvDegrees(a.azimuth, 2) << ","
          << csvDegrees(a.amplitude, 2) << "," << csvDegrees(a.declination, 4) << "\n";
    }
    return 0;
  }
  // The first ten characters of the instant are its date, YYYY-MM-DD. The plus is added by hand
  // because the stream writes a sign for a negative zone but none for a positive one.
  out << "The Sun's amplitudes on " << formatUtcInstant(*o.date).substr(0, 10) << " (the local day, zone "
      << (zone > 0 ? "+" : "") << zone << " h from UT) at " << positionText(at.latitude, at.longitude)
      << "\n";
  char line[200];
  std::snprintf(line, sizeof line,
                "  celestial: the centre on the celestial horizon\n"
                "  visible:   the lower limb half a diameter above the visible horizon (eye %.1f m;\n"
                "             the centre then %s true)\n\n",
                o.eye, altitudeText(amplitudes.visibleAltitude).c_str());
  out << line;
  if (amplitudes.events.empty()) {
    out << "The Sun neither rises nor sets that day.\n";
    return 0;
  }
  out << "  event     horizon    UTC                    Zn       amplitude   dec\n";
  for (const SunAmplitude& a : amplitudes.events) {
    // The strings behind the c_str() pointers are temporaries that live until the end of this
    // statement, so the formatting has to finish within the one call.
    std::snprintf(line, sizeof line, "  %-8s  %-9s  %s   %s   %-10s  %s\n", a.rising ? "rising" : "setting",
                  horizonWord(a.horizon), formatUtcInstant(a.instant).c_str(), courseText(a.azimuth).c_str(),
                  amplitudeText(a.amplitude, a.rising).c_str(), latitudeText(a.declination).c_str());
    out << line;
  }
  out << "  (amplitude: from east at rising, from west at setting, toward N or S)\n";
  return 0;
}

}  // namespace

// The forms of a position come from positionFormsUsage, so this text and the option reader's own
// description of them stay together.
std::string compassUsageText() {
  return "usage: tolmera compass --at YYYY-MM-DDThh:mm:ssZ [--lat LAT --lon LON] --body NAME\n"
         "                       --bearing DEG [--variation VAR] [--format text|csv] [--data DIR]\n"
         "       tolmera compass --amplitude --date YYYY-MM-DD [--lat LAT --lon LON] [--eye M]\n"
         "  --body       Sun, Moon, a planet or a navigational star\n"
         "  --bearing    the body's bearing by the compass, degrees\n"
         "  --variation  east or west: 4.5W, -4.5, 4d30W (then the deviation)\n"
         "  --amplitude  the Sun's rising and setting amplitudes of the day\n"
         "  --eye        height of eye, metres, for the visible horizon (default 0)\n"
         "  --lat --lon  the position (default: the one the program keeps)\n" +
         positionFormsUsage();
}

int runCompassCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                      std::ostream& out, std::ostream& err) {
  DaysWorkOptions o;
  // "--amplitude" stands in this list although it takes no value: readDaysWorkOptions takes it out
  // of the arguments before the others are split.
  std::string fault = readDaysWorkOptions(arguments,
                                          {"--at", "--date", "--lat", "--lon", "--body", "--bearing",
                                           "--variation", "--eye", "--amplitude", "--format", "--data"},
                                          o);
  if (fault.empty()) fault = positionPairFault(o);
  // With --help the needed options are not asked for, so "--help" alone is no fault. Otherwise the
  // first missing one is named, in the order --at, --body, --bearing.
  if (fault.empty() && !o.help) {
    if (o.amplitude) {
      if (!o.date) fault = "--amplitude needs --date";
    } else if (!o.at) {
      fault = "--at is needed (or --amplitude with --date)";
    } else if (!o.body) {
      fault = "--body is needed";
    } else if (!o.bearing) {
      fault = "--bearing is needed";
    }
  }
  // No status means go on. The unchecked uses of o.date, o.at, o.body and o.bearing below rely on
  // a fault or --help having ended the command here.
  if (const std::optional<int> status =
          startCommand(kCommand, fault, o.help, o.dataDirectory, compassUsageText(), out, err)) {
    return *status;
  }
  const std::optional<StoredPosition> kept = positionOrStored(o, storedPosition, kCommand, "the position", err);
  if (!kept) return kStatusFailed;
  const StoredPosition& at = *kept;
  try {
    if (o.amplitude) {
      printAmplitudes(o, at, out);
      return writtenStatus(out, err, kCommand);
    }
    // The reader takes the text of --body as it comes, so an unknown name is found only here and
    // is answered as a usage error.
    const std::optional<SightBody> body = findSightBody(*o.body);
    if (!body) {
      err << kCommand << ": --body \"" << *o.body
          << "\" is not the Sun, the Moon, a planet or a star of the navigational list\n";
      return kStatusUsage;
    }
    const std::optional<double> variation =
        o.variation ? std::optional<double>(*o.variation * kRadiansPerDegree) : std::nullopt;
    // The error is Zn minus bearing, and the deviation is the error minus the variation. Zn 100
    // with bearing 103 gives -3 (west); with a variation of 4.5W, -4.5, the deviation is -3 + 4.5
    // = +1.5 (east).
    const CompassError e =
        checkCompass(*body, *o.at, Observer{at.latitude, at.longitude, 0.0}, *o.bearing * kRadiansPerDegree, variation);
    if (o.csv) {
      out << "utc,body,lat_deg,lon_deg,zn_deg,altitude_deg,bearing_deg,error_deg,variation_deg,deviation_deg\n";
      // Without a variation the last two fields are written empty, so the row keeps the ten
      // columns of its header.
      out << formatUtcInstant(*o.at) << "," << body->name << "," << csvDegrees(at.latitude) << ","
          << csvDegrees(at.longitude) << "," << csvDegrees(e.trueAzimuth, 2) << "," << csvDegrees(e.altitude, 2)
          << "," << csvDegrees(*o.bearing * kRadiansPerDegree, 2) << "," << csvDegrees(e.error, 2) << ","
          << (variation ? csvDegrees(*variation, 2) : "") << "," << (e.deviation ? csvDegrees(*e.deviation, 2) : "")
          << "\n";
    } else {
      out << "Compass check on the " << (body->kind == SightBody::Kind::Star ? "star " : "") << body->name << " at "
          << formatUtcInstant(*o.at) << " from " << positionText(at.latitude, at.longitude) << "\n";
      out << "  true azimuth Zn      " << courseText(e.trueAzimuth) << "   (altitude " << altitudeText(e.altitude)
          << (e.altitude < 0.0 ? ", below the horizon" : "") << ")\n";
      out << "  compass bearing      " << courseText(*o.bearing * kRadiansPerDegree) << "\n";
      out << "  compass error        " << eastWestText(e.error) << "   (Zn - bearing)\n";
      // The deviation is read without a test of its own, so checkCompass has to give one whenever
      // it is passed a variation.
      if (variation) {
        out << "  variation            " << eastWestText(*variation) << "\n";
        out << "  deviation            " << eastWestText(*e.deviation) << "   (error - variation)\n";
      }
    }
    return writtenStatus(out, err, kCommand);
  } catch (const RuntimeFailure& failure) {
    return dataFailureStatus(failure, err, kCommand);
  }
}
