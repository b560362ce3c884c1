#include "billing/TOtr_GNRECertificado.h"

#include "core/Rtl_Ansi.h"
#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

#include <QFile>

#include <optional>

namespace {

constexpr int kTipoArquivoPfx = 1;

struct TLinha {
    int ID = 0;
    int Tipo = 0;
    QString Caminho;
    QByteArray Blob;
    bool BlobNulo = true;
    QString SenhaEmbaralhada;
    bool SemVencimento = true;
};

QList<TLinha> LerLinhas(TAbsDataBase &pBanco, TAbsTransaction &pTransacao, int pEmpresaID)
{
    return EmTransacao(pTransacao, [&] {
        TAbsQuery consulta;
        consulta.SetAbsDataBase(&pBanco);
        consulta.SetAbsTransaction(&pTransacao);
        consulta.SQL().SetText(QStringLiteral(
            "select * from CADASTRO_CERT_DIGITAL where (FK_EMPRESA= :EMPRESA) and ( (DATA_VENCIMENTO >= "
            "current_date) or (DATA_VENCIMENTO is null) ) order by ID"));
        consulta.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(pEmpresaID);
        consulta.Open();
        QList<TLinha> linhas;
        for (; !consulta.Eof(); consulta.Next()) {
            const TField &blob = consulta.FieldByName(QStringLiteral("CERTIFICADO_BLOB"));
            linhas.append({ consulta.FieldByName(QStringLiteral("ID")).AsInteger(),
                consulta.FieldByName(QStringLiteral("TIPO")).AsInteger(),
                consulta.FieldByName(QStringLiteral("PATH")).AsString().trimmed(), blob.AsBytes(), blob.IsNull(),
                consulta.FieldByName(QStringLiteral("PASSWORD")).AsString(),
                consulta.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull() });
        }
        return linhas;
    });
}

// The PFX of a file row: its file when one is there (kept into the blob while that is NULL),
// else the blob; none when neither has bytes.
std::optional<QByteArray> BytesDoPfx(TAbsDataBase &pBanco, TAbsTransaction &pTransacao, const TLinha &pLinha)
{
    QFile arquivo(pLinha.Caminho);
    if (pLinha.Caminho.isEmpty() || !arquivo.exists())
        return pLinha.Blob.isEmpty() ? std::nullopt : std::optional(pLinha.Blob);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Não foi possível ler o certificado digital \"%1\": %2")
                              .arg(pLinha.Caminho, arquivo.errorString()));
    const QByteArray bytes = arquivo.readAll();
    if (pLinha.BlobNulo)
        pBanco.ExecuteSQL(&pTransacao,
            QStringLiteral("Update CADASTRO_CERT_DIGITAL set CERTIFICADO_BLOB = :FILENAME where ID = :ID;"),
            { Variant(bytes), Variant(pLinha.ID) });
    return bytes;
}

// False when the write failed: the row is then passed over like one that does not open.
bool GravarVencimento(TAbsDataBase &pBanco, TAbsTransaction &pTransacao, int pID, const QDateTime &pVencimento)
{
    try {
        pBanco.ExecuteSQL(&pTransacao, QStringLiteral("update CADASTRO_CERT_DIGITAL set DATA_VENCIMENTO = ? where ID = ?"),
            { Variant::DateTime(Rtl::FromQDate(pVencimento.date())), Variant(pID) });
        return true;
    } catch (const Exception &) {
        return false;
    }
}

} // namespace

TGnreCertificado TOtr_GNRECertificado::Carregar(TAbsDataBase &pBanco, TAbsTransaction &pTransacao, int pEmpresaID)
{
    for (const TLinha &linha : LerLinhas(pBanco, pTransacao, pEmpresaID)) {
        // Rows of a Windows certificate store (TIPO 0) name a certificate this program cannot reach.
        if (linha.Tipo != kTipoArquivoPfx)
            continue;
        const std::optional<QByteArray> pfx = BytesDoPfx(pBanco, pTransacao, linha);
        if (!pfx)
            continue;
        TGnreCertificado carregado { linha.ID, *pfx,
            Rtl::FromAnsi(TPN_Criptografia::DesCriptografar(Rtl::ToAnsi(linha.SenhaEmbaralhada))), {} };
        carregado.Certificado = TCertificadoPfx::Ler(carregado.Pfx, carregado.Senha);
        if (!carregado.Certificado.Valido())
            continue;
        if (linha.SemVencimento
            && !GravarVencimento(pBanco, pTransacao, linha.ID, carregado.Certificado.Vencimento()))
            continue;
        return carregado;
    }
    throw TExceptionValidacao(QStringLiteral("Nenhum certificado digital foi localizado!\r"
                                             "Verifique as configurações dos certificados digitais cadastrados!"));
}
