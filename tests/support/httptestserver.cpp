#include "httptestserver.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

#include <sys/socket.h>

namespace {

// What a request carries before its blank line; anything longer is no
// request of these tests.
constexpr int kMaxRequestHead = 16 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return QByteArrayLiteral("OK");
    case 301: return QByteArrayLiteral("Moved Permanently");
    case 302: return QByteArrayLiteral("Found");
    case 307: return QByteArrayLiteral("Temporary Redirect");
    case 404: return QByteArrayLiteral("Not Found");
    case 500: return QByteArrayLiteral("Internal Server Error");
    default: return QByteArrayLiteral("Status");
    }
}

QByteArray headOf(const HttpTestServer::Response &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                      + reasonPhrase(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    if (!response.contentEncoding.isEmpty())
        head += "Content-Encoding: " + response.contentEncoding + "\r\n";
    if (response.fault != HttpTestServer::Fault::NoContentLength)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head;
}

// Closes the connection with a reset instead of an orderly end.
void resetConnection(QTcpSocket *socket)
{
    // Lingering switched on with a timeout of 0 makes the close drop unsent data and send a reset.
    // It has to be set before abort(), which gives up the descriptor.
    const linger abortive { 1, 0 };
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive,
                 sizeof abortive);
    socket->abort();
}

quint32 crc32Of(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendLittleEndian32(QByteArray *out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out->append(char((value >> shift) & 0xFF));
}

} // namespace

QByteArray HttpTestServer::gzip(const QByteArray &data)
{
    // qCompress gives a 4-byte length, then a zlib stream: a 2-byte header,
    // the raw deflate data and a 4-byte Adler-32. gzip wraps the same raw
    // deflate data in its own header and trailer.
    const QByteArray zlib = qCompress(data, 9);
    const QByteArray deflate = zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    out += deflate;
    appendLittleEndian32(&out, crc32Of(data));
    appendLittleEndian32(&out, quint32(data.size()));
    return out;
}

HttpTestServer::Response HttpTestServer::gzipped(const QByteArray &body)
{
    Response response = bytes(gzip(body));
    response.contentEncoding = QByteArrayLiteral("gzip");
    return response;
}

HttpTestServer::Response HttpTestServer::bytes(const QByteArray &body, Fault fault)
{
    Response response;
    response.body = body;
    response.fault = fault;
    return response;
}

HttpTestServer::Response HttpTestServer::json(const QByteArray &body)
{
    Response response;
    response.body = body;
    response.contentType = QByteArrayLiteral("application/json");
    return response;
}

HttpTestServer::Response HttpTestServer::html(const QByteArray &body)
{
    Response response;
    response.body = body;
    response.contentType = QByteArrayLiteral("text/html; charset=utf-8");
    return response;
}

HttpTestServer::Response HttpTestServer::status(int status)
{
    Response response = html("<html><body>" + QByteArray::number(status) + "</body></html>");
    response.status = status;
    return response;
}

HttpTestServer::Response HttpTestServer::redirect(const QByteArray &location, int status)
{
    // The class name is needed because the parameter `status` hides the method.
    Response response = HttpTestServer::status(status);
    response.location = location;
    return response;
}

HttpTestServer::HttpTestServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpTestServer::acceptConnection);
}

HttpTestServer::~HttpTestServer() = default;

bool HttpTestServer::listen(const QHostAddress &address)
{
    return m_server.listen(address, 0);
}

quint16 HttpTestServer::port() const
{
    // Gives 0 until listen() has succeeded, so baseUrl() is useful only after that.
    return m_server.serverPort();
}

QString HttpTestServer::baseUrl() const
{
    return QStringLiteral("http://%1:%2").arg(m_server.serverAddress().toString()).arg(port());
}

void HttpTestServer::serve(const QString &path, const Response &response)
{
    // A second response for the same path replaces the first. The key is compared with the whole
    // request target, a query string included.
    m_routes.insert(path, response);
}

void HttpTestServer::clearRoutes()
{
    m_routes.clear();
}

void HttpTestServer::acceptConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_connections;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The request head is gathered in a property of its socket.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (socket->property("answered").toBool()) {
                socket->readAll();
                return;
            }
            QByteArray head = socket->property("head").toByteArray() + socket->readAll();
            const int end = head.indexOf("\r\n\r\n");
            if (end < 0) {
                if (head.size() > kMaxRequestHead)
                    socket->abort();
                else
                    socket->setProperty("head", head);
                return;
            }
            socket->setProperty("answered", true);
            // "GET /path HTTP/1.1"
            const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
            const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1))
                                                         : QString();
            m_requests.append(path);
            m_heads.append(head.left(end));
            emit requestReceived(path);
            answer(socket, path);
        });
    }
}

void HttpTestServer::answer(QTcpSocket *socket, const QString &path)
{
    const Response response = m_routes.value(path, status(404));
    const QByteArray head = headOf(response);
    const QByteArray &body = response.body;
    // Rounds down: 5 bytes give 2, and a single byte gives none.
    const QByteArray firstHalf = body.left(body.size() / 2);

    switch (response.fault) {
    case Fault::None:
    case Fault::NoContentLength:
        socket->write(head + body);
        // Pending data is still written before the connection closes. Without a length header this
        // close is what ends the body.
        socket->disconnectFromHost();
        break;
    case Fault::ResetMidBody: {
        socket->write(head + firstHalf);
        socket->flush();
        // Long enough for the first half to reach the client.
        QPointer<QTcpSocket> guarded(socket);
        // The client may hang up first and the socket then deletes itself, so the pointer is
        // checked when the time is up.
        QTimer::singleShot(100, this, [guarded] {
            if (guarded)
                resetConnection(guarded);
        });
        break;
    }
    case Fault::StallMidBody:
        socket->write(head + firstHalf);
        break;
    case Fault::SlowBody: {
        socket->write(head);
        // As a child of the socket the timer dies with it, so no tick can reach a deleted socket.
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<int>(0);
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, response] {
            // With 2500 bytes and chunks of 1024 the ticks send 1024, 1024 and 452 bytes, and the
            // last one closes. An empty body closes on the first tick.
            const QByteArray chunk = response.body.mid(*sent, response.chunkSize);
            *sent += chunk.size();
            socket->write(chunk);
            if (*sent >= response.body.size()) {
                timer->stop();
                socket->disconnectFromHost();
            }
        });
        timer->start(response.chunkIntervalMs);
        break;
    }
    }
}
