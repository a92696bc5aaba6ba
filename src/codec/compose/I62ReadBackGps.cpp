/*
 * Copies the values of a stored GPS fix slot, or of the other sensor data, back into a sentence
 * record, choosing the field set by the record's formatter. I62_ReadGPSData fills sentences drawn
 * from one GPS_Data slot, and I62_ReadSensorData fills those taken from GNSS_Data. Each returns
 * false for a null argument or for a formatter it does not serve. Only the fields named here are
 * written; the rest of the record keeps what it held. A stored 0 in a satellite field becomes the
 * record's 128 marker.
 */
#include "codec/compose/I62ReadBack.h"

#include "codec/sentence/I62FormatterCode.h"

namespace {

I62_DEGREE positionOf(const GPS_Data& slot)
{
    return I62_DEGREE{slot.latitude, slot.longitude};
}

// The store keeps 0 for a satellite field that was empty; the sentence record marks it 128.
template <typename T>
T satelliteField(T kept)
{
    // A stored 0 returns the marker widened to T, and any other value comes back unchanged; for
    // the 16-bit PRN fields, 301 stays 301.
    return kept != 0 ? kept : T{I62_ABSENT_U8};
}

void readGga(I62_GGA_DATA& f, const GPS_Data& slot)
{
    f.utcTime = slot.utcTime;
    f.position = positionOf(slot);
    f.quality = slot.quality;
    f.satellitesInUse = slot.satellitesInUse;
    f.hdop = slot.hdop;
    f.altitude = slot.altitude;
    f.geoidalSeparation = slot.geoidalSeparation;
}

void readGbs(I62_GBS_DATA& f, const GPS_Data& slot)
{
    f.utcTime = slot.utcTime;
    f.errLatitude = slot.errLatitude;
    f.errLongitude = slot.errLongitude;
    f.errAltitude = slot.errAltitude;
    f.failedSatellite = slot.failedSatellite;
    f.probability = slot.probability;
    f.bias = slot.bias;
    f.biasStdDev = slot.biasStdDev;
}

void readGll(I62_GLL_DATA& f, const GPS_Data& slot)
{
    f.position = positionOf(slot);
    f.utcTime = slot.utcTime;
    f.status = slot.status;
    f.modeIndicator = slot.modeIndicator;
}

void readGsa(I62_GSA_DATA& f, const GPS_Data& slot)
{
    f.mode = slot.selectionMode;
    f.fixType = slot.fixMode;
    // The given bits are rebuilt from the stored numbers. Stored {5, 0, 12, 0, ...} yields
    // satellites {5, 128, 12, 128, ...} and satellitesGiven 0b101, so only positions 0 and 2 count
    // as given.
    f.satellitesGiven = 0;
    for (int i = 0; i < I62_GSA_SATELLITES; ++i) {
        f.satellites[i] = satelliteField(slot.satellitesUsed[i]);
        if (slot.satellitesUsed[i] != 0)
            f.satellitesGiven = static_cast<uint16_t>(f.satellitesGiven | 1u << i);
    }
    f.pdop = slot.pdop;
    f.hdop = slot.hdop;
    f.vdop = slot.vdop;
}

void readGsv(I62_GSV_DATA& f, const GPS_Data& slot)
{
    const GPS_SATELLITES_IN_VIEW& view = slot.inView;
    f.totalSentences = view.totalSentences;
    f.sentenceNumber = view.sentenceNumber;
    f.satellitesInView = view.satellitesInView;
    f.satellitesInSentence = view.count;
    f.prnGiven = 0;
    for (int i = 0; i < I62_GSV_SATELLITES; ++i) {
        f.prn[i] = satelliteField(view.prn[i]);
        if (view.prn[i] != 0)
            f.prnGiven = static_cast<uint8_t>(f.prnGiven | 1u << i);
        // Elevation and azimuth are copied as stored, with no 0-to-marker change.
        f.elevation[i] = view.elevation[i];
        f.azimuth[i] = view.azimuth[i];
        f.snr[i] = satelliteField(view.snr[i]);
    }
}

void readRmc(I62_RMC_DATA& f, const GPS_Data& slot)
{
    f.utcTime = slot.utcTime;
    f.status = slot.status;
    f.position = positionOf(slot);
    f.sog = slot.sogKnots;
    f.cog = slot.cogTrue;
    f.date = slot.date;
    f.modeIndicator = slot.modeIndicator;
    f.navStatus = slot.navStatus;
}

void readVtg(I62_VTG_DATA& f, const GPS_Data& slot)
{
    f.cogTrue = slot.cogTrue;
    f.cogMagnetic = slot.cogMagnetic;
    f.sogKnots = slot.sogKnots;
    f.sogKmh = slot.sogKmh;
    f.modeIndicator = slot.modeIndicator;
}

void readZda(I62_ZDA_DATA& f, const GPS_Data& slot)
{
    f.utcTime = slot.utcTime;
    // A stored year of 0 means no date and becomes -1, the empty year of the ZDA record; any other
    // year is narrowed to int16_t.
    f.year = slot.date.year != 0 ? static_cast<int16_t>(slot.date.year) : int16_t(-1);
    f.month = slot.date.month;
    f.day = slot.date.day;
}

} // namespace

bool I62_ReadGPSData(I61162_Data_Structure* record, const GPS_Data* slot)
{
    if (!record || !slot)
        return false;
    I62_FORMATTER_DATA& d = record->data;
    // I62_FormatterCode is used in the case labels, so it must be usable at compile time; only the
    // formatter picks the branch, and the talker plays no part.
    switch (I62_FormatterCode(record->formatter)) {
    case I62_FormatterCode("GGA"):
        readGga(d.gga, *slot);
        return true;
    case I62_FormatterCode("GBS"):
        readGbs(d.gbs, *slot);
        return true;
    case I62_FormatterCode("GLL"):
        readGll(d.gll, *slot);
        return true;
    case I62_FormatterCode("GSA"):
        readGsa(d.gsa, *slot);
        return true;
    case I62_FormatterCode("GSV"):
        readGsv(d.gsv, *slot);
        return true;
    case I62_FormatterCode("RMC"):
        readRmc(d.rmc, *slot);
        return true;
    case I62_FormatterCode("VTG"):
        readVtg(d.vtg, *slot);
        return true;
    case I62_FormatterCode("ZDA"):
        readZda(d.zda, *slot);
        return true;
    // Unlisted formatters leave the record untouched and report false.
    default:
        return false;
    }
}

bool I62_ReadSensorData(I61162_Data_Structure* record, const GNSS_Data* sensors)
{
    if (!record || !sensors)
        return false;
    I62_FORMATTER_DATA& d = record->data;
    switch (I62_FormatterCode(record->formatter)) {
    case I62_FormatterCode("GNS"):
        // GNS, VBW and ROT are copied as whole structures; HDT and HDM below take only the
        // heading, and the other fields of those records stay as they were.
        d.gns = sensors->gns;
        return true;
    case I62_FormatterCode("VBW"):
        d.vbw = sensors->vbw;
        return true;
    case I62_FormatterCode("ROT"):
        d.rot = sensors->rot;
        return true;
    case I62_FormatterCode("HDT"):
        d.hdt.heading = sensors->trueHeading;
        return true;
    case I62_FormatterCode("HDM"):
        d.hdm.heading = sensors->magneticHeading;
        return true;
    default:
        return false;
    }
}
