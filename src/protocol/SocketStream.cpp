/*
 * Joins one socket to an input and an output buffer and forwards each call to the right one. Init
 * must come first: until then Reveive and Send return their failure results and WritePacket
 * returns 0.
 */
#include "protocol/SocketStream.h"

namespace zelt {

bool SocketStream::Init(Socket* socket, int inInitial, int inMaximum, int outInitial, int outMaximum)
{
    if (!socket || inInitial < 1 || outInitial < 1 || inMaximum < inInitial || outMaximum < outInitial)
        return false;
    // Only the pointer is kept, so the socket must outlive its use here. Arguments refused above
    // leave an earlier setup untouched.
    m_socket = socket;
    m_input = std::make_unique<InputStream>();
    m_output = std::make_unique<OutputStream>();
    return m_input->Init(inInitial, inMaximum) && m_output->Init(outInitial, outMaximum);
}

int SocketStream::Reveive()
{
    return m_socket && m_input ? m_input->Reveive(*m_socket) : InputStream::RECEIVE_FAILED;
}

int SocketStream::Send()
{
    return m_socket && m_output ? m_output->Flush(*m_socket) : OutputStream::FLUSH_FAILED;
}

int SocketStream::WritePacket(Packet& packet)
{
    return m_output ? m_output->WritePacket(packet, m_body) : 0;
}

void SocketStream::CleanUp()
{
    if (m_input)
        m_input->CleanUp();
    if (m_output)
        m_output->CleanUp();
}

} // namespace zelt
