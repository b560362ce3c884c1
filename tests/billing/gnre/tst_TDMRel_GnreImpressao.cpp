// The guide print written to a PDF through the report runner and read back: a page of three
// copies per guide, the values and dates a bank reads, and the typed line's grouping.

#include "../../reports/tst_RelatorioTeste.h"

#include "billing/gnre/TDMRel_GnreImpressao.h"
#include "core/TPN_Sistema.h"
#include "support/TTextoPdf.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kDigitos = u"858000000019123456789012345678901234567890123456"_s;

std::unique_ptr<TGNREResultadoProcessado> Guia(const QString &pDocumento, TDate pLimite)
{
    auto g = std::make_unique<TGNREResultadoProcessado>();
    g->SequenciaGuia = u"1"_s;
    g->UFFavorecida = u"BA"_s;
    g->CodigoReceita = u"100102"_s;
    g->EmitenteRazaoSocial = u"NORVIA SISTEMAS LTDA"_s;
    g->EmitenteDocumento = u"12345678000199"_s;
    g->EmitenteMunicipio = u"Campinas"_s;
    g->DestinatarioMunicipio = u"Salvador"_s;
    g->NumDocOrigem = pDocumento;
    g->DataVencimento = Rtl::EncodeDate(2026, 3, 15);
    g->DataLimitePagto = pLimite;
    g->ValorPrincipal = 123.45;
    g->AtualizacaoMonetaria = 1;
    g->Juros = 0.5;
    g->Multa = 0.25;
    g->RepresentacaoNumerica = kDigitos;
    g->CodigoBarras = u"85800000001123456789012345678901234567890123"_s;
    g->NroControle = u"CTRL000000000001"_s;
    return g;
}

class GnreImpressao : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        TPN_Sistema::SetFormatSettingPtBR();
    }

    QString Gerar(const TGNRELista<TGNREResultadoProcessado> &pGuias)
    {
        // The module goes with the file.
        return (new TDMRel_GnreImpressao)->GerarArquivo(pGuias, FPasta.path());
    }

    static int Paginas(const QString &pArquivo)
    {
        QProcess pdfinfo;
        pdfinfo.start(u"pdfinfo"_s, { pArquivo });
        EXPECT_TRUE(pdfinfo.waitForFinished(30000));
        const QRegularExpressionMatch m
            = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    QTemporaryDir FPasta;
};

TEST_F(GnreImpressao, TwoGuidesPrintTwoPagesOfThreeCopies)
{
    TGNRELista<TGNREResultadoProcessado> guias;
    guias.push_back(Guia(u"NF1001"_s, Rtl::EncodeDate(2026, 3, 20)));
    guias.push_back(Guia(u"NF1002"_s, Rtl::EncodeDate(2026, 3, 21)));
    const QString arquivo = Gerar(guias);
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
    // The runner's caption names the last guide's document.
    EXPECT_TRUE(QFileInfo(arquivo).fileName().contains(u"NF1002"_s)) << arquivo.toStdString();
    EXPECT_EQ(Paginas(arquivo), 2);

    const QString texto = TestSupport::TextoDoPdf(arquivo);
    for (const QString &via : { u"1ª via - Banco"_s, u"2ª via - Contribuinte "_s, u"3ª via - Contribuinte/Fisco"_s })
        EXPECT_EQ(texto.count(via), 2) << via.toStdString() << "\n" << texto.toStdString();
    EXPECT_EQ(texto.count(u"Guia Nacional de Recolhimento de Tributos Estaduais - GNRE"_s), 6);
    EXPECT_EQ(texto.count(u"NF1001"_s), 3);
    EXPECT_EQ(texto.count(u"NF1002"_s), 3);
    EXPECT_EQ(texto.count(u"Documento Válido para pagamento até 20/03/2026"_s), 3) << texto.toStdString();
    EXPECT_EQ(texto.count(u"Documento Válido para pagamento até 21/03/2026"_s), 3);
    EXPECT_EQ(texto.count(u"15/03/2026"_s), 6);
    // Total a Recolher: principal, fine, interest and monetary update.
    EXPECT_EQ(texto.count(u"125,20"_s), 6);
    EXPECT_EQ(texto.count(u"123,45"_s), 6);
    // The reading makes every run of spaces one; the grouping's own spaces are tried below.
    EXPECT_EQ(texto.count(u"85800000001 9 12345678901 2 34567890123 4 56789012345 6 "_s), 6);
}

TEST_F(GnreImpressao, ALimitDateOfZeroPrintsNothing)
{
    TGNRELista<TGNREResultadoProcessado> guias;
    guias.push_back(Guia(u"NF2001"_s, 0));
    const QString texto = TestSupport::TextoDoPdf(Gerar(guias));
    EXPECT_EQ(texto.count(u"Documento Válido para pagamento até 85800000001 9"_s), 3) << texto.toStdString();
    EXPECT_FALSE(texto.contains(u"1899"_s));
}

TEST(GnreRepresentacaoNumerica, GroupsFourBlocksWithTheirCheckDigits)
{
    EXPECT_EQ(TDMRel_GnreImpressao::TextoRepresentacaoNumerica(kDigitos),
        u"85800000001 9  12345678901 2  34567890123 4  56789012345 6"_s);
    EXPECT_EQ(TDMRel_GnreImpressao::TextoRepresentacaoNumerica(QString()), QString());
    EXPECT_EQ(TDMRel_GnreImpressao::TextoDataLimite(0), QString());
}

} // namespace
