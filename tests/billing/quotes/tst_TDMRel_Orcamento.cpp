// The quote's print on an embedded database: the statement of one quote with its customer,
// system and kind of system, quote 0 refused, and the PDF with the title, the customer, the
// price as "R$" and its text, and the term in days.

#include "OrcamentoTeste.h"

#include "billing/quotes/TDMRel_Orcamento.h"
#include "data/TAbsQuery.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

class ImpressaoOrcamento : public TOrcamentoTeste {
protected:
    static QString TextoPdf(const QString &pArquivo)
    {
        QProcess processo;
        processo.start(u"pdftotext"_s, { u"-layout"_s, pArquivo, u"-"_s });
        EXPECT_TRUE(processo.waitForFinished(30000));
        return QString::fromUtf8(processo.readAllStandardOutput());
    }
};

TEST_F(ImpressaoOrcamento, TheStatementReadsOneQuoteAndQuoteZeroIsRefused)
{
    InserirOrcamento(5, 1);
    InserirOrcamento(6, 0, u"501"_s);
    auto modulo = std::make_unique<TDMRel_Orcamento>();
    EXPECT_EQ(modulo->RetornaFiltro(), QString());
    EXPECT_EQ(Mensagem([&] { modulo->MontaSQL(); }), u"Selecione um orçamento para impressão!"_s);
    modulo->FOrcamento = 6;
    EXPECT_EQ(modulo->RetornaFiltro(), u"(ORC.ID = 6)"_s);
    modulo->MontaSQL();
    TAbsQuery &consulta = *modulo->Query;
    consulta.Open();
    QStringList linhas;
    for (; !consulta.Eof(); consulta.Next()) {
        QStringList valores;
        for (const char *coluna : { "ID", "LKP_CLIENTE_ID", "LKP_CLIENTE", "LKP_TIPO_SISTEMA", "LKP_USUARIO",
                 "LKP_SISTEMA", "PRAZO", "CONTATO" })
            valores << consulta.FieldByName(QString::fromLatin1(coluna)).AsString();
        linhas << valores.join(u'|');
    }
    consulta.Close();
    EXPECT_EQ(linhas, QStringList { u"6|501|PADARIA PAO QUENTE ME|0|ADMIN|GESTAO|30|JOAO"_s });
}

TEST_F(ImpressaoOrcamento, TheKindOfSystemReadsAsItsText)
{
    const struct {
        const char *Codigo, *Texto;
    } casos[] = { { "0", "Genérico" }, { "1", "Específico" }, { "", "" }, { "7", "7" } };
    for (const auto &caso : casos) {
        QString texto = QString::fromLatin1(caso.Codigo);
        TDMRel_Orcamento::TipoSistemaGetText(texto);
        EXPECT_EQ(texto, QString::fromUtf8(caso.Texto)) << caso.Codigo;
    }
}

TEST_F(ImpressaoOrcamento, ThePdfHoldsTheOfferWithItsPriceAndTerm)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) << "poppler-utils";
    InserirOrcamento(5, 1);
    Executar(u"update ORCAMENTO set CONDICAO_PGTO = 'Boleto em 7 dias', OBSERVACAO = 'Prazo a partir do pagamento' "
             "where ID = 5"_s);
    QTemporaryDir pasta;
    auto *modulo = new TDMRel_Orcamento;
    modulo->FOrcamento = 5;
    // pdftotext writes the "fi" of the font as its ligature.
    const QString texto
        = TextoPdf(modulo->GerarArquivo(pasta.path(), TExportarRel::ExpRel_Pdf)).replace(u"\uFB01"_s, u"fi"_s);
    for (const QString &esperado : { u"Orçamento de"_s, u"CUSTOMIZAÇÃO"_s, u"500 - MERCADO BOM PRECO LTDA"_s,
             u"Nro. Orçamento:"_s, u"Específico"_s, u"GESTAO"_s, u"10/11/2026"_s, u"10/12/2026"_s, u"REQUISIÇÃO"_s,
             u"Requisitos do 5"_s, u"Boleto em 7 dias"_s, u"R$1.500,50"_s, u"Prazo a partir do pagamento"_s,
             u"30 Dias."_s })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
}

} // namespace
