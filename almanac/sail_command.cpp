/*
 * Works out a passage for the sail command, either to a destination or by a run on one course. The
 * options are read into DaysWorkOptions, their combinations are checked, and startCommand settles
 * faults and help before a departure is looked up. With a destination, the great circle and the
 * rhumb line go to printGreatCircle; otherwise deadReckoning gives the position reached. Angles
 * are turned into radians here before the engine sees them, and distances are nautical miles
 * throughout. Results go to out, failures to err.
 */
#include "almanac/sail_command.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "almanac/command_output.h"
#include "almanac/days_work_options.h"
#include "almanac/position_text.h"
#include "core/angles.h"
#include "engine/sailings.h"

namespace {

constexpr const char* kCommand = "tolmera sail";

// Prints both tracks, as one CSV table or as text for reading. The rhumb line may be absent: the
// CSV then has no row for it, while the text says why.
void printGreatCircle(std::ostream& out, const SeaPosition& from, const SeaPosition& to, const GreatCircle& gc,
                      const std::optional<RhumbLine>& rhumb, bool csv) {
  char line[200];
  if (csv) {
    out << "kind,index,lat_deg,lon_deg,distance_nm,course_deg\n";
    for (std::size_t i = 0; i < gc.points.size(); ++i) {
      const GreatCircleWaypoint& w = gc.points[i];
      std::snprintf(line, sizeof line, "great_circle,%zu,%s,%s,%.2f,%s\n", i, csvDegrees(w.position.latitude).c_str(),
                    csvDegrees(w.position.longitude).c_str(), w.distanceNm, csvDegrees(w.course, 3).c_str());
      out << line;
    }
    if (gc.vertex) {
      // The second column holds on_track or beyond here instead of an index, and the two trailing
      // commas leave distance and course empty, so the row keeps the header's six columns.
      out << "vertex," << (gc.vertexOnTrack ? "on_track" : "beyond") << "," << csvDegrees(gc.vertex->latitude) << ","
          << csvDegrees(gc.vertex->longitude) << ",,\n";
    }
    if (rhumb) {
      // The empty columns are index, latitude and longitude; distance and course stay under their
      // headings.
      std::snprintf(line, sizeof line, "rhumb_line,,,,%.2f,%s\n", rhumb->distanceNm, csvDegrees(rhumb->course, 3).c_str());
      out << line;
    }
    return;
  }
  out << "Great circle from " << positionText(from.latitude, from.longitude) << " to "
      << positionText(to.latitude, to.longitude) << "\n";
  out << "  (on a sphere: one minute of arc is one nautical mile)\n";
  std::snprintf(line, sizeof line, "  distance             %.1f NM\n", gc.distanceNm);
  out << line;
  out << "  initial course       " << courseText(gc.initialCourse) << "\n";
  out << "  final course         " << courseText(gc.finalCourse) << "\n";
  if (gc.vertex) {
    out << "  vertex               " << positionText(gc.vertex->latitude, gc.vertex->longitude)
        << (gc.vertexOnTrack ? "  (on the track)" : "  (beyond the track: the highest latitude is at an end)") << "\n";
  } else {
    // Without a vertex the distance decides the wording: above zero the track is put down as
    // equatorial, at zero there is no track to speak of.
    out << "  vertex               none (" << (gc.distanceNm > 0.0 ? "the track runs along the equator" : "no track")
        << ")\n";
  }
  // The text shows the table only from three points up, whereas the CSV lists the points whatever
  // their number.
  if (gc.points.size() > 2) {
    out << "\n   #  position                  from start   course\n";
    for (std::size_t i = 0; i < gc.points.size(); ++i) {
      const GreatCircleWaypoint& w = gc.points[i];
      std::snprintf(line, sizeof line, "  %2zu  %-24s  %8.1f NM  %s\n", i,
                    positionText(w.position.latitude, w.position.longitude).c_str(), w.distanceNm,
                    courseText(w.course).c_str());
      out << line;
    }
  }
  out << "\nRhumb line (Mercator sailing)\n";
  if (!rhumb) {
    out << "  none: a rhumb line does not leave or reach a pole\n";
    return;
  }
  std::snprintf(line, sizeof line, "  distance             %.1f NM\n", rhumb->distanceNm);
  out << line;
  out << "  course               " << courseText(rhumb->course) << "\n";
  // Both distances are in nautical miles. Where the two tracks coincide, as along a meridian, this
  // prints 0.0.
  std::snprintf(line, sizeof line, "  the great circle is %.1f NM shorter\n", rhumb->distanceNm - gc.distanceNm);
  out << line;
}

}  // namespace

std::string sailUsageText() {
  return "usage: tolmera sail [--from LAT,LON] --to LAT,LON [--waypoints N] [--format text|csv]\n"
         "       tolmera sail [--from LAT,LON] --course DEG (--speed KN --hours H | --distance NM)\n"
         "  --from       the departure (default: the position the program keeps)\n"
         "  --to         the destination: the great circle (distance, courses, vertex,\n"
         "               N waypoints equally spaced) and the rhumb line\n"
         "  --course     true degrees, with --speed (knots) and --hours, or --distance (NM):\n"
         "               the DR position on the rhumb line\n"
         "  On a sphere, one minute of arc is one nautical mile.\n" +
         positionFormsUsage();
}

int runSailCommand(const std::vector<std::string>& arguments, const StoredPositionReader& storedPosition,
                   std::ostream& out, std::ostream& err) {
  DaysWorkOptions o;
  std::string fault = readDaysWorkOptions(
      arguments, {"--from", "--to", "--waypoints", "--course", "--speed", "--hours", "--distance", "--format"}, o);
  // The destination's latitude stands for the pair; the longitude is read on the strength of it
  // further down.
  const bool toward = o.toLatitude.has_value();
  // Combinations are judged only when the words themselves were good and no help was asked for, so
  // an earlier fault is not overwritten.
  if (fault.empty() && !o.help) {
    // Tests whether the options were given, not their values, so a speed of 0 still counts as a
    // run.
    const bool run = o.course || o.speed || o.hours || o.distance;
    if (toward && run) {
      fault = "--to, or --course with a run; not both";
    } else if (!toward && !run) {
      fault = "--to, or --course with --speed and --hours or --distance, is needed";
    } else if (!toward) {
      // The order decides which message is given: --course 90 --distance 20 --hours 2 is refused
      // for mixing two ways to give the run, while --course 90 --hours 2 lacks its speed.
      if (!o.course) fault = "--course is needed";
      else if (o.distance && (o.speed || o.hours)) fault = "--distance, or --speed and --hours; not both";
      else if (!o.distance && !(o.speed && o.hours)) fault = "--speed and --hours go together";
      else if (o.waypoints) fault = "--waypoints goes with --to";
    }
  }
  // Must come before any option is dereferenced: the code below relies on the combinations having
  // been settled.
  if (const std::optional<int> status =
          startCommand(kCommand, fault, o.help, o.dataDirectory, sailUsageText(), out, err)) {
    return *status;
  }
  SeaPosition from;
  if (o.fromLatitude) {
    from = {*o.fromLatitude * kRadiansPerDegree, *o.fromLongitude * kRadiansPerDegree};
  } else {
    // Asked for only without --from, so a problem with the kept position does not stop a command
    // that names its departure.
    const StoredPosition stored = storedPosition();
    if (!stored.problem.empty()) {
      err << kCommand << ": " << stored.problem << "; give the departure with --from LAT,LON\n";
      return kStatusFailed;
    }
    // Taken without conversion: the kept position is already in radians, unlike the option values.
    from = {stored.latitude, stored.longitude};
  }
  if (toward) {
    const SeaPosition to{*o.toLatitude * kRadiansPerDegree, *o.toLongitude * kRadiansPerDegree};
    // Without --waypoints, zero is passed on.
    printGreatCircle(out, from, to, greatCircle(from, to, o.waypoints.value_or(0)), rhumbLine(from, to), o.csv);
    return writtenStatus(out, err, kCommand);
  }
  // A run of 6.5 knots for 4 hours is 26 NM; a distance given outright is used as it is.
  const double distance = o.distance ? *o.distance : *o.speed * *o.hours;
  const std::optional<SeaPosition> dr = deadReckoning(from, *o.course * kRadiansPerDegree, distance);
  if (!dr) {
    // The cosine of the latitude is zero at a pole, but rounding leaves a tiny remainder there,
    // hence the tolerance instead of a test for zero.
    err << kCommand << ": no DR: the run " << (std::cos(from.latitude) < 1e-9 ? "starts at" : "passes") << " a pole\n";
    return kStatusFailed;
  }
  char line[160];
  if (o.csv) {
    std::snprintf(line, sizeof line, "from_lat_deg,from_lon_deg,course_deg,distance_nm,lat_deg,lon_deg\n%s,%s,%s,%.2f,%s,%s\n",
                  csvDegrees(from.latitude).c_str(), csvDegrees(from.longitude).c_str(),
                  csvDegrees(*o.course * kRadiansPerDegree, 3).c_str(), distance, csvDegrees(dr->latitude).c_str(),
                  csvDegrees(dr->longitude).c_str());
    out << line;
  } else {
    out << "Dead reckoning from " << positionText(from.latitude, from.longitude) << "\n";
    std::snprintf(line, sizeof line, "  course %s, %.1f NM", courseText(*o.course * kRadiansPerDegree).c_str(), distance);
    out << line;
    // Speed and hours are sure to be present only when no distance was given, so they are read
    // inside this test.
    if (!o.distance) {
      std::snprintf(line, sizeof line, " (%.1f kn for %.2f h)", *o.speed, *o.hours);
      out << line;
    }
    out << ", on the rhumb line (Mercator sailing)\n";
    out << "  DR                   " << positionText(dr->latitude, dr->longitude) << "\n";
  }
  return writtenStatus(out, err, kCommand);
}
