#include "mainwindow/serialdata/CLogLineCutter.h"

#include <QStringRef>

namespace {

constexpr ushort ControlPictures = 0x2400;
constexpr ushort Delete = 0x7f;
constexpr ushort DeletePicture = 0x2421;

// Moves whole pieces of the limit from the front of the rest to the shown text while more than
// the limit is left, each followed by a line feed of the view's own.
void moveFullPieces(QString* shown, QStringRef* rest)
{
    while (rest->size() > CLogLineCutter::ShownLineLimit) {
        shown->append(rest->left(CLogLineCutter::ShownLineLimit));
        shown->append(QLatin1Char('\n'));
        *rest = rest->mid(CLogLineCutter::ShownLineLimit);
    }
}

// The position of the next CR or LF from the position on; -1 for none.
int nextLineEnd(const QString& text, int from)
{
    for (int i = from; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r') || text.at(i) == QLatin1Char('\n'))
            return i;
    }
    return -1;
}

} // namespace

void CLogLineCutter::recompose(QString* text)
{
    if (!text)
        return;
    const QString whole = m_carryOver + *text;
    QString cut;
    cut.reserve(whole.size() + whole.size() / ShownLineLimit + 1);
    int from = 0;
    // Each line at its own end, CR LF, LF or CR alone; a CR that ends the text may be followed
    // by its LF in the next piece, and waits for it.
    for (int end = nextLineEnd(whole, from); end >= 0; end = nextLineEnd(whole, from)) {
        const bool crLf = whole.at(end) == QLatin1Char('\r') && end + 1 < whole.size()
                          && whole.at(end + 1) == QLatin1Char('\n');
        if (whole.at(end) == QLatin1Char('\r') && end + 1 == whole.size())
            break;
        QStringRef line = whole.midRef(from, end - from);
        moveFullPieces(&cut, &line);
        cut.append(line);
        const int endLength = crLf ? 2 : 1;
        cut.append(whole.midRef(end, endLength));
        from = end + endLength;
    }
    QStringRef tail = whole.midRef(from);
    moveFullPieces(&cut, &tail);
    m_carryOver = tail.toString();
    *text = cut;
}

QString CLogLineCutter::shown(QString text)
{
    for (QChar& each : text) {
        const ushort code = each.unicode();
        if (code < 0x20 && code != '\t' && code != '\r' && code != '\n')
            each = QChar(ushort(ControlPictures + code));
        else if (code == Delete)
            each = QChar(DeletePicture);
    }
    return text;
}
