#include "data/TBlocoExecutarAntes.h"

#include "data/fb/TFbSqlText.h"

namespace {

bool Em(const QString &pTexto, qsizetype pPos, QLatin1String pTrecho)
{
    return QStringView(pTexto).mid(pPos).startsWith(pTrecho, Qt::CaseInsensitive);
}

// The closing marker when it ends the comment the opening began; -1 otherwise.
qsizetype MarcadorFinal(const QString &pTexto, qsizetype pConteudo)
{
    const qsizetype fimComentario = pTexto.indexOf(QLatin1String("*/"), pConteudo);
    if (fimComentario < 0)
        return -1;
    const qsizetype marcador = fimComentario + 2 - kMarcadorExecutarAntesFim.size();
    return marcador >= pConteudo && Em(pTexto, marcador, kMarcadorExecutarAntesFim) ? marcador : -1;
}

} // namespace

QString TBlocoExecutarAntes::Conteudo(const QString &pTexto) const
{
    if (!Fechado())
        return QString();
    const qsizetype inicio = Inicio + kMarcadorExecutarAntesInicio.size();
    return pTexto.mid(inicio, Fim - inicio);
}

// Literals, quoted identifiers and comments are skipped whole, as the server reads them; the
// block is the first comment that begins with the opening marker.
TBlocoExecutarAntes TBlocoExecutarAntes::Localizar(const QString &pTexto)
{
    int i = 0;
    while (i < pTexto.size()) {
        if (Em(pTexto, i, kMarcadorExecutarAntesInicio))
            return { i, MarcadorFinal(pTexto, i + kMarcadorExecutarAntesInicio.size()) };
        const int opaco = TFbSqlText::OpaqueLength(pTexto, i);
        i += opaco > 0 ? opaco : 1;
    }
    return {};
}
