/*
 * Turns an emitter's fields into property-list text. plist checks the settings that would leave
 * nothing to emit, collects the fields into a sorted map of typed values, then writes one key and
 * value pair per entry. The put helpers split compound fields into several keys, and number and
 * escaped turn values into text. Bad settings end in a PackError, so no partial text is returned.
 */
#include "particle/Emitter.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <variant>

#include "pack/PackError.h"

namespace assetgen {

namespace {
using Value = std::variant<int, double, std::string>;

std::string number(double v) {
    // Infinity and NaN would print as words, which are no valid real in the list. Six significant
    // digits remain: 0.12345678 becomes 0.123457.
    if (!std::isfinite(v)) throw PackError("a particle value is not a finite number");
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// One field becomes two keys: angle gives angle and angleVariance.
void put(std::map<std::string, Value>& keys, const std::string& name, const Spread& s) {
    keys[name] = s.value;
    keys[name + "Variance"] = s.variance;
}

// The channel name comes last, so startColorVariance gives startColorVarianceRed and not
// startColorRedVariance.
void put(std::map<std::string, Value>& keys, const std::string& name, const ParticleColor& c) {
    keys[name + "Red"] = c.r;
    keys[name + "Green"] = c.g;
    keys[name + "Blue"] = c.b;
    keys[name + "Alpha"] = c.a;
}
}  // namespace

void Emitter::burst(int count, double seconds) {
    // The negated comparisons also catch NaN, which a plain test for zero or less would let
    // through.
    if (count <= 0 || !(seconds > 0) || !(lifespan.value > 0))
        throw PackError("a particle burst needs particles, a time and a lifespan");
    duration = seconds;
    // Reads the lifespan as it stands now, so set that before calling. For 30 particles over 0.2
    // seconds with a lifespan of 1 the cap is 150: the emission rate is 150 a second, and 0.2
    // seconds of it yields 30. Rounding up keeps the cap at one or more.
    maxParticles = static_cast<int>(std::ceil(count * lifespan.value / seconds));
}

std::string Emitter::plist() const {
    if (textureFileName.empty()) throw PackError("a particle emitter has no texture");
    if (maxParticles <= 0) throw PackError("a particle emitter needs at least one particle");
    if (lifespan.value <= 0) throw PackError("a particle emitter needs a positive lifespan");

    // The map's key order is the file's order, so the order of the assignments below has no effect
    // on the output.
    std::map<std::string, Value> keys;
    keys["maxParticles"] = maxParticles;
    keys["duration"] = duration;
    put(keys, "particleLifespan", lifespan);
    put(keys, "angle", angle);
    put(keys, "startParticleSize", startSize);
    put(keys, "finishParticleSize", finishSize);
    put(keys, "rotationStart", rotationStart);
    put(keys, "rotationEnd", rotationEnd);
    put(keys, "startColor", startColor);
    put(keys, "startColorVariance", startColorVariance);
    put(keys, "finishColor", finishColor);
    put(keys, "finishColorVariance", finishColorVariance);
    keys["sourcePositionx"] = sourceX;
    keys["sourcePositiony"] = sourceY;
    keys["sourcePositionVariancex"] = sourceVarianceX;
    keys["sourcePositionVariancey"] = sourceVarianceY;
    keys["emitterType"] = static_cast<int>(type);
    put(keys, "speed", speed);
    keys["gravityx"] = gravityX;
    keys["gravityy"] = gravityY;
    put(keys, "radialAcceleration", radialAcceleration);
    put(keys, "tangentialAcceleration", tangentialAcceleration);
    put(keys, "maxRadius", maxRadius);
    put(keys, "minRadius", minRadius);
    put(keys, "rotatePerSecond", rotatePerSecond);
    keys["blendFuncSource"] = blendSource;
    keys["blendFuncDestination"] = blendDestination;
    keys["textureFileName"] = textureFileName;

    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [name, value] : keys) {
        out += "\t<key>" + name + "</key>\n";
        // The field's C++ type picks the element: maxParticles is written as an integer, while
        // duration is a real even when it holds -1.
        if (const int* i = std::get_if<int>(&value))
            out += "\t<integer>" + std::to_string(*i) + "</integer>\n";
        else if (const double* d = std::get_if<double>(&value))
            out += "\t<real>" + number(*d) + "</real>\n";
        else
            out += "\t<string>" + escaped(std::get<std::string>(value)) + "</string>\n";
    }
    out += "</dict>\n</plist>\n";
    return out;
}

}  // namespace assetgen
