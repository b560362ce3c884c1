#pragma once
// Batch-result documents of layout 1.00 built in tests: fixed-width lines written slice by
// slice inside the document's "resultado".

#include <QString>
#include <QStringList>

namespace TestGnre {

// A fixed-width line with each value written at its 1-based position.
class TLinha {
public:
    explicit TLinha(QChar pTipo, int pLargura = 1098)
        : FTexto(pLargura, QLatin1Char(' '))
    {
        FTexto[0] = pTipo;
    }
    TLinha &Em(int pPosicao, const QString &pValor)
    {
        FTexto.replace(pPosicao - 1, pValor.size(), pValor);
        return *this;
    }
    QString Texto() const { return FTexto; }

private:
    QString FTexto;
};

inline QString Documento(const QString &pCodigo, const QStringList &pLinhas, const QString &pExtra = QString())
{
    return QStringLiteral("<ns1:TRetLote_GNRE xmlns:ns1=\"http://www.gnre.pe.gov.br\">"
                          "<ambiente>2</ambiente><numeroRecibo>1234567890</numeroRecibo>"
                          "<ns1:situacaoProcess><codigo>%1</codigo><descricao>Processado</descricao></ns1:situacaoProcess>"
                          "%2<resultado>%3</resultado></ns1:TRetLote_GNRE>")
        .arg(pCodigo, pExtra, pLinhas.join(QStringLiteral("\r\n")));
}

} // namespace TestGnre
