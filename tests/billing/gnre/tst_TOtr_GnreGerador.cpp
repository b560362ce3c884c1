// The batch-result reader on documents built slice by slice and on stored results of layout
// 2.00, the code checks, the escaping for the XML, and the code choice with its way out.

#include "billing/gnre/TOtr_GnreGerador.h"

#include "GnreDocumentoTeste.h"

#include "access/TPN_Mensagem.h"
#include "billing/gnre/TfOtr_GnreConsultaTipoComum.h"
#include "core/TExceptions.h"
#include "ui_vcl/AmbienteToolkit.h"

#include <QAbstractButton>
#include <QFile>
#include <QTableWidget>
#include <QQueue>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using TestGnre::Documento;
using TestGnre::TLinha;

TLinha GuiaCompleta()
{
    TLinha l(QLatin1Char('1'));
    l.Em(2, "0001").Em(6, "0").Em(7, "SP").Em(9, "100099").Em(15, "1").Em(16, "12345678000199")
        .Em(32, "Norvia Sistemas Ltda").Em(92, "Rua das Flores, 10").Em(152, "Campinas").Em(202, "SP")
        .Em(204, "13000000").Em(212, "1932320000").Em(223, "2").Em(224, "98765432000100")
        .Em(240, "Salvador").Em(290, "Software").Em(545, "NF123").Em(563, "Conv 1")
        .Em(593, "Informações").Em(893, "15032026").Em(901, "20032026").Em(909, "0").Em(910, "032026")
        .Em(916, "003").Em(919, "000000000012345").Em(934, "000000000000100").Em(949, "000000000000050")
        .Em(964, "000000000000025").Em(979, QString(48, QLatin1Char('8'))).Em(1027, QString(44, QLatin1Char('9')))
        .Em(1071, "3").Em(1072, "CTRL000000000001").Em(1088, "ID00000001").Em(1098, "S");
    return l;
}

TGNREGuia GuiaEnviada()
{
    TGNREGuia guia;
    guia.c04_docOrigem = QStringLiteral("DOC-DA-GUIA");
    guia.c26_produto = QStringLiteral("PRODUTO-DA-GUIA");
    guia.c35_idContribuinteDestinatario = QStringLiteral("DEST-DA-GUIA");
    guia.c38_municipioDestinatario = QStringLiteral("MUN-DA-GUIA");
    guia.c15_convenio = QStringLiteral("CONV-DA-GUIA");
    return guia;
}

std::unique_ptr<TGNREResultadoLoteRetorno> Ler(const QString &pXml)
{
    return TOtr_GnreGerador::RetornoProcessamentoLoteGnre(GuiaEnviada(), pXml);
}

TEST(GnreRetornoLote, ReadsHeaderGuideAndRejectionLines)
{
    TLinha cabecalho(QLatin1Char('0'), 40);
    cabecalho.Em(17, "9876543210");
    TLinha rejeicao(QLatin1Char('2'), 60);
    rejeicao.Em(2, "0002").Em(6, "c04_docOrigem").Em(36, "703").Em(39, "Documento duplicado");
    const auto lote = Ler(Documento("402", { cabecalho.Texto(), GuiaCompleta().Texto(), QString(), "9 ignorada", rejeicao.Texto() }));

    EXPECT_EQ(lote->situacaoProcess.codigo, 402);
    EXPECT_EQ(lote->situacaoProcess.descricao, QStringLiteral("Processado"));
    EXPECT_EQ(lote->ambiente, 2);
    EXPECT_EQ(lote->numeroRecibo, QStringLiteral("1234567890"));
    EXPECT_EQ(lote->ProtocoloLote, QStringLiteral("9876543210"));
    EXPECT_EQ(lote->resultado.size(), 5);
    ASSERT_EQ(lote->resultadoProcessado.size(), 1u);
    const TGNREResultadoProcessado &g = *lote->resultadoProcessado[0];
    EXPECT_EQ(g.SequenciaGuia, QStringLiteral("0001"));
    EXPECT_EQ(g.UFFavorecida, QStringLiteral("SP"));
    EXPECT_EQ(g.CodigoReceita, QStringLiteral("100099"));
    EXPECT_EQ(g.EmitenteTipoDoc, 1);
    EXPECT_EQ(g.EmitenteDocumento, QStringLiteral("12345678000199"));
    EXPECT_EQ(g.EmitenteRazaoSocial, QStringLiteral("Norvia Sistemas Ltda"));
    EXPECT_EQ(g.EmitenteEndereco, QStringLiteral("Rua das Flores, 10"));
    EXPECT_EQ(g.EmitenteMunicipio, QStringLiteral("Campinas"));
    EXPECT_EQ(g.EmitenteUF, QStringLiteral("SP"));
    EXPECT_EQ(g.EmitenteCEP, QStringLiteral("13000000"));
    EXPECT_EQ(g.EmitenteTelefone, QStringLiteral("1932320000"));
    EXPECT_EQ(g.DestinatarioTipoDoc, 2);
    EXPECT_EQ(g.DestinatarioDocumento, QStringLiteral("98765432000100"));
    EXPECT_EQ(g.DestinatarioMunicipio, QStringLiteral("Salvador"));
    EXPECT_EQ(g.Produto, QStringLiteral("Software"));
    EXPECT_EQ(g.NumDocOrigem, QStringLiteral("NF123"));
    EXPECT_EQ(g.Convenio, QStringLiteral("Conv 1"));
    EXPECT_EQ(g.InformacoesCompl, QStringLiteral("Informações"));
    EXPECT_EQ(g.DataVencimento, Rtl::EncodeDate(2026, 3, 15));
    EXPECT_EQ(g.DataLimitePagto, Rtl::EncodeDate(2026, 3, 20));
    EXPECT_EQ(g.PeriodoReferencia, QStringLiteral("0"));
    EXPECT_EQ(g.MesAnoReferencia, QStringLiteral("032026"));
    EXPECT_EQ(g.Parcela, 3);
    EXPECT_DOUBLE_EQ(g.ValorPrincipal, 123.45);
    EXPECT_DOUBLE_EQ(g.AtualizacaoMonetaria, 1.0);
    EXPECT_DOUBLE_EQ(g.Juros, 0.5);
    EXPECT_DOUBLE_EQ(g.Multa, 0.25);
    EXPECT_EQ(g.RepresentacaoNumerica, QString(48, QLatin1Char('8')));
    EXPECT_EQ(g.CodigoBarras, QString(44, QLatin1Char('9')));
    EXPECT_EQ(g.QtdVias, 3);
    EXPECT_EQ(g.NroControle, QStringLiteral("CTRL000000000001"));
    EXPECT_EQ(g.IdentGuia, QStringLiteral("ID00000001"));
    EXPECT_TRUE(g.GeradaContingencia);
    ASSERT_EQ(lote->resultadoProcessadoErro.size(), 1u);
    const TGNREResultadoProcessadoErro &e = *lote->resultadoProcessadoErro[0];
    EXPECT_EQ(e.SequenciaGuia, QStringLiteral("0002"));
    EXPECT_EQ(e.NomeCampo, QStringLiteral("c04_docOrigem"));
    EXPECT_EQ(e.CodigoMotivoRej, 703);
    EXPECT_EQ(e.DescricaoMotivoRej, QStringLiteral("Documento duplicado"));
}

// One slice changed on a complete guide line, and what the reader makes of it.
TEST(GnreRetornoLote, SlicesThatDoNotConvertTakeTheirDefaults)
{
    struct TCaso {
        const char *Nome;
        int Posicao;
        QString Valor;
        std::function<void(const TGNREResultadoProcessado &)> Verificar;
    };
    const TCaso casos[] = {
        { "eight zeros as due date", 893, "00000000", [](auto &g) { EXPECT_EQ(g.DataVencimento, 0); } },
        { "31 February as due date", 893, "31022026", [](auto &g) { EXPECT_EQ(g.DataVencimento, 0); } },
        { "letters as limit date", 901, "AB032026", [](auto &g) { EXPECT_EQ(g.DataLimitePagto, 0); } },
        { "12345 cents with leading zeros", 934, "000000000012345",
            [](auto &g) { EXPECT_DOUBLE_EQ(g.AtualizacaoMonetaria, 123.45); } },
        { "a value that is no number", 919, "00000000000X345", [](auto &g) { EXPECT_EQ(g.ValorPrincipal, 0); } },
        { "an issuer kind that is no number", 15, "X", [](auto &g) { EXPECT_EQ(g.EmitenteTipoDoc, -1); } },
        { "a blank recipient kind", 223, " ", [](auto &g) { EXPECT_EQ(g.DestinatarioTipoDoc, -1); } },
        { "an instalment that is no number", 916, "A03", [](auto &g) { EXPECT_EQ(g.Parcela, 0); } },
        { "copies that are no number", 1071, "X", [](auto &g) { EXPECT_EQ(g.QtdVias, 0); } },
        { "contingency other than S", 1098, "N", [](auto &g) { EXPECT_FALSE(g.GeradaContingencia); } },
        { "a blank document slice whatever the product holds", 545, QString(18, QLatin1Char(' ')),
            [](auto &g) {
                EXPECT_EQ(g.NumDocOrigem, QStringLiteral("DOC-DA-GUIA"));
                EXPECT_EQ(g.Produto, QStringLiteral("Software"));
            } },
        { "a blank product", 290, QString(255, QLatin1Char(' ')),
            [](auto &g) { EXPECT_EQ(g.Produto, QStringLiteral("PRODUTO-DA-GUIA")); } },
        { "a blank recipient", 224, QString(16, QLatin1Char(' ')),
            [](auto &g) { EXPECT_EQ(g.DestinatarioDocumento, QStringLiteral("DEST-DA-GUIA")); } },
        { "a blank recipient municipality", 240, QString(50, QLatin1Char(' ')),
            [](auto &g) { EXPECT_EQ(g.DestinatarioMunicipio, QStringLiteral("MUN-DA-GUIA")); } },
        { "a blank agreement", 563, QString(30, QLatin1Char(' ')),
            [](auto &g) { EXPECT_EQ(g.Convenio, QStringLiteral("CONV-DA-GUIA")); } },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const auto lote = Ler(Documento("402", { GuiaCompleta().Em(caso.Posicao, caso.Valor).Texto() }));
        ASSERT_EQ(lote->resultadoProcessado.size(), 1u);
        caso.Verificar(*lote->resultadoProcessado[0]);
    }
}

TEST(GnreRetornoLote, AShortLineLeavesTheMissingSlicesEmpty)
{
    const auto lote = Ler(Documento("402", { QStringLiteral("10001 SP100099") }));
    ASSERT_EQ(lote->resultadoProcessado.size(), 1u);
    const TGNREResultadoProcessado &g = *lote->resultadoProcessado[0];
    EXPECT_EQ(g.CodigoReceita, QStringLiteral("100099"));
    EXPECT_EQ(g.EmitenteTipoDoc, -1);
    EXPECT_EQ(g.NumDocOrigem, QStringLiteral("DOC-DA-GUIA"));
    EXPECT_TRUE(g.CodigoBarras.isEmpty());
}

TEST(GnreRetornoLote, RejectionCodeIsMadeOfTheSliceDigits)
{
    const std::pair<QString, int> casos[] = { { "703", 703 }, { "7A3", 73 }, { "   ", 0 }, { " 12", 12 }, { "ABC", 0 } };
    for (const auto &[fatia, codigo] : casos) {
        SCOPED_TRACE(fatia.toStdString());
        TLinha rejeicao(QLatin1Char('2'), 60);
        rejeicao.Em(36, fatia);
        const auto lote = Ler(Documento("403", { rejeicao.Texto() }));
        ASSERT_EQ(lote->resultadoProcessadoErro.size(), 1u);
        EXPECT_EQ(lote->resultadoProcessadoErro[0]->CodigoMotivoRej, codigo);
    }
}

TEST(GnreRetornoLote, NotYetProcessedReadsNoLines)
{
    for (const char *codigo : { "400", "401" }) {
        SCOPED_TRACE(codigo);
        const auto lote = Ler(Documento(codigo, { GuiaCompleta().Texto() }));
        EXPECT_EQ(lote->situacaoProcess.codigo, QString::fromLatin1(codigo).toInt());
        EXPECT_EQ(lote->ambiente, 2);
        EXPECT_EQ(lote->numeroRecibo, QStringLiteral("1234567890"));
        EXPECT_TRUE(lote->resultado.isEmpty());
        EXPECT_TRUE(lote->resultadoProcessado.empty());
        EXPECT_TRUE(lote->resultadoProcessadoErro.empty());
    }
}

QString Retorno(const char *pArquivo)
{
    QFile arquivo(QStringLiteral(CALDRIX_GNRE_RETORNOS_DIR "/") + QLatin1String(pArquivo));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << pArquivo;
    return QString::fromUtf8(arquivo.readAll());
}

// Layout 2.00 gives its guides as elements: the lines are not read, the guide elements are.
TEST(GnreRetornoLote, LayoutTwoReadsTheGuideElements)
{
    const auto aceito = Ler(Retorno("lote200_aceito.xml"));
    EXPECT_EQ(aceito->situacaoProcess.codigo, 402);
    EXPECT_EQ(aceito->ambiente, 1);
    EXPECT_TRUE(aceito->resultado.isEmpty());
    EXPECT_TRUE(aceito->resultadoProcessadoErro.empty());
    ASSERT_EQ(aceito->resultadoProcessado.size(), 1u);
    const TGNREResultadoProcessado &g = *aceito->resultadoProcessado.front();
    EXPECT_EQ(g.SequenciaGuia, QStringLiteral("1"));
    EXPECT_EQ(g.EmitenteRazaoSocial, QStringLiteral("A CASA & FILHOS LTDA"));
    EXPECT_EQ(g.EmitenteCEP, QStringLiteral("01001000"));
    EXPECT_EQ(g.RepresentacaoNumerica, QStringLiteral("858000000015025012345678901234567890123456789012"));
    EXPECT_EQ(g.CodigoBarras, QStringLiteral("85800000001502501234567890123456789012345678"));
    EXPECT_EQ(g.DestinatarioTipoDoc, -1);

    const auto rejeitado = Ler(Retorno("lote200_rejeitado.xml"));
    EXPECT_TRUE(rejeitado->resultadoProcessado.empty()) << "a guide with reasons is not accepted";
    ASSERT_EQ(rejeitado->resultadoProcessadoErro.size(), 2u);
    const TGNREResultadoProcessadoErro &erro = *rejeitado->resultadoProcessadoErro.back();
    EXPECT_EQ(erro.SequenciaGuia, QStringLiteral("1"));
    EXPECT_EQ(erro.NomeCampo, QStringLiteral("dataVencimento"));
    EXPECT_EQ(erro.CodigoMotivoRej, 238);
    EXPECT_EQ(erro.DescricaoMotivoRej, QStringLiteral("Data de vencimento anterior à data atual"));
}

// The layout is what the document says, not how its markup spells it: quotes, a prefix on the
// guide's name or the version on the root alone all read the guides as elements.
TEST(GnreRetornoLote, LayoutTwoIsKnownHoweverTheMarkupSpellsTheVersion)
{
    const QString original = Retorno("lote200_aceito.xml");
    const QString raiz = QStringLiteral("xmlns:ns1=\"http://www.gnre.pe.gov.br\" versao=\"2.00\">");
    const QString semVersaoNaRaiz = QStringLiteral("xmlns:ns1=\"http://www.gnre.pe.gov.br\">");
    const QString guia = QStringLiteral("<guia versao=\"2.00\">");
    struct TCaso {
        const char *Nome;
        QString Documento;
    };
    const TCaso casos[] = {
        { "single quotes",
            QString(original)
                .replace(raiz, semVersaoNaRaiz)
                .replace(guia, QStringLiteral("<guia versao='2.00'>")) },
        { "prefixed guide",
            QString(original)
                .replace(raiz, semVersaoNaRaiz)
                .replace(guia, QStringLiteral("<ns1:guia versao=\"2.00\">"))
                .replace(QStringLiteral("</guia>"), QStringLiteral("</ns1:guia>")) },
        { "version on the root", QString(original).replace(guia, QStringLiteral("<guia>")) },
        { "root in single quotes",
            QString(original)
                .replace(guia, QStringLiteral("<guia>"))
                .replace(raiz, QStringLiteral("xmlns:ns1='http://www.gnre.pe.gov.br' versao='2.00'>")) },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        ASSERT_NE(caso.Documento, original);
        const auto lote = Ler(caso.Documento);
        EXPECT_TRUE(lote->resultado.isEmpty());
        EXPECT_TRUE(lote->resultadoProcessadoErro.empty());
        ASSERT_EQ(lote->resultadoProcessado.size(), 1u);
        EXPECT_EQ(lote->resultadoProcessado.front()->CodigoBarras,
            QStringLiteral("85800000001502501234567890123456789012345678"));
    }
}

// What the state leaves out of a guide is taken from the guide sent; a principal given only as
// the total is what the total leaves after fine, interest and update; dates that do not exist are 0.
TEST(GnreRetornoLote, LayoutTwoFillsBlanksFromTheGuideSent)
{
    QString documento = Retorno("lote200_aceito.xml");
    documento.replace(QStringLiteral("<produto>7</produto>"), QString())
        .replace(QStringLiteral("<documentoOrigem tipo=\"10\">4521</documentoOrigem>"), QString())
        .replace(QStringLiteral("<valor tipo=\"11\">150.25</valor>"), QStringLiteral("<valor tipo=\"21\">154.75</valor>"))
        .replace(QStringLiteral("2026-12-31"), QStringLiteral("2026-02-31"))
        .replace(QStringLiteral("</item>"),
            QStringLiteral("<contribuinteDestinatario><identificacao><CPF>12345678909</CPF></identificacao>"
                           "</contribuinteDestinatario></item>"));
    TGNREGuia enviada;
    enviada.c26_produto = QStringLiteral("89");
    enviada.c04_docOrigem = QStringLiteral("NF-9");
    enviada.c38_municipioDestinatario = QStringLiteral("04408");
    const auto lote = TOtr_GnreGerador::RetornoProcessamentoLoteGnre(enviada, documento);
    ASSERT_EQ(lote->resultadoProcessado.size(), 1u);
    const TGNREResultadoProcessado &g = *lote->resultadoProcessado.front();
    EXPECT_EQ(g.Produto, QStringLiteral("89"));
    EXPECT_EQ(g.NumDocOrigem, QStringLiteral("NF-9"));
    EXPECT_EQ(g.DestinatarioTipoDoc, 2);
    EXPECT_EQ(g.DestinatarioDocumento, QStringLiteral("12345678909"));
    EXPECT_EQ(g.DestinatarioMunicipio, QStringLiteral("04408"));
    EXPECT_DOUBLE_EQ(g.ValorPrincipal, 150.25);
    EXPECT_EQ(g.DataLimitePagto, 0);
}

TEST(GnreRetornoLote, MissingNodesTakeTheirDefaults)
{
    const auto lote = Ler(QStringLiteral("<lote><ambiente>x</ambiente></lote>"));
    EXPECT_EQ(lote->situacaoProcess.codigo, 0);
    EXPECT_TRUE(lote->situacaoProcess.descricao.isEmpty());
    EXPECT_EQ(lote->ambiente, -1);
    EXPECT_TRUE(lote->numeroRecibo.isEmpty());
    EXPECT_TRUE(lote->resultado.isEmpty());

    const auto semAmbiente = Ler(QStringLiteral("<lote><x><ns1:situacaoProcess xmlns:ns1=\"u\"><codigo>abc</codigo>"
                                                "</ns1:situacaoProcess></x></lote>"));
    EXPECT_EQ(semAmbiente->ambiente, -1);
    EXPECT_EQ(semAmbiente->situacaoProcess.codigo, 0);
}

TEST(GnreRetornoLote, TextThatIsNotXmlRaisesTheParseError)
{
    EXPECT_THROW(Ler(QStringLiteral("<lote><ambiente>2</lote>")), EConvertError);
    EXPECT_THROW(Ler(QStringLiteral("não é xml")), EConvertError);
}

TEST(GnreGerador, RetiraCaracteresInvalidosEscapesAmpersandFirst)
{
    const std::pair<QString, QString> casos[] = {
        { "  Norvia & Cia  ", "Norvia &amp; Cia" },
        { "a \"b\" 'c' <d>", "a &quot;b&quot; &#39;c&#39; &lt;d&gt;" },
        { "&lt;", "&amp;lt;" },
        { "", "" },
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(TOtr_GnreGerador::RetiraCaracteresInvalidos(texto), esperado) << texto.toStdString();
}

TEST(GnreGerador, CodesCompareExactly)
{
    TGNRELista<TGNREReceitasDocumentoOrigem> tipos;
    for (const char *codigo : { "10", "22", "22", "ab" })
        tipos.push_back(std::make_unique<TGNREReceitasDocumentoOrigem>(QString::fromLatin1(codigo), QString()));
    EXPECT_TRUE(TOtr_GnreGerador::ValidaTipoBasico(QStringLiteral("22"), tipos));
    EXPECT_EQ(TOtr_GnreGerador::IndexTipoBasico(QStringLiteral("22"), tipos), 1);
    EXPECT_FALSE(TOtr_GnreGerador::ValidaTipoBasico(QStringLiteral("022"), tipos));
    EXPECT_EQ(TOtr_GnreGerador::IndexTipoBasico(QStringLiteral("022"), tipos), -1);
    EXPECT_FALSE(TOtr_GnreGerador::ValidaTipoBasico(QStringLiteral("AB"), tipos));
    EXPECT_FALSE(TOtr_GnreGerador::ValidaTipoBasico(QStringLiteral("10"), TGNRELista<TGNREReceitasProduto>()));
    EXPECT_EQ(TOtr_GnreGerador::IndexTipoBasico(QStringLiteral("10"), TGNRELista<TGNREReceitasProduto>()), -1);
}

// Answers each pick list that opens with the next action of the queue, as a person would.
class TListasRespondidas {
public:
    using TAcao = std::function<void(TfOtr_GnreConsultaTipoComum &)>;

    TListasRespondidas()
    {
        QObject::connect(&FRelogio, &QTimer::timeout, [this] { Responder(); });
        FRelogio.start(5);
    }
    void Adicionar(TAcao pAcao) { FFila.enqueue(std::move(pAcao)); }
    bool Esgotadas() const { return FFila.isEmpty(); }
    int Inesperadas = 0;

private:
    void Responder()
    {
        for (TPNForm *form : TPNForm::Forms()) {
            auto *lista = qobject_cast<TfOtr_GnreConsultaTipoComum *>(form);
            if (!lista || !lista->Modal() || lista->property("respondida").toBool())
                continue;
            lista->setProperty("respondida", true);
            if (FFila.isEmpty()) {
                ++Inesperadas;
                lista->Cancelar();
            } else {
                FFila.dequeue()(*lista);
            }
        }
    }
    QTimer FRelogio;
    QQueue<TAcao> FFila;
};

class GnreEscolheTipoBasico : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void SetUp() override
    {
        for (const char *codigo : { "1", "2", "3" })
            FTipos.push_back(std::make_unique<TGNREReceitasPeriodoApuracao>(QString::fromLatin1(codigo), QString()));
        // A question nobody expects gives the guide up, so that no test can loop.
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            ++Perguntas;
            const bool desistir = Respostas.isEmpty() || Respostas.takeFirst();
            // The classic box answers with Sim / Não, the dashboard's with Confirmar / Cancelar.
            const QStringList botoes = desistir ? QStringList { "Btn_Sim", "Btn_Fechar" }
                                                : QStringList { "Btn_Nao", "Btn_Cancelar" };
            for (const QString &nome : botoes)
                if (auto *b = pDialogo.findChild<QAbstractButton *>(nome)) {
                    b->click();
                    return;
                }
            ADD_FAILURE() << "no answer button in " << pDialogo.objectName().toStdString();
        });
    }
    void TearDown() override { TPN_Mensagem::InstalarExibicao({}); }

    static TListasRespondidas::TAcao Tecla(Qt::Key pTecla, int pAbaixo = 0)
    {
        return [pTecla, pAbaixo](TfOtr_GnreConsultaTipoComum &lista) {
            for (int i = 0; i < pAbaixo; ++i)
                QTest::keyClick(lista.StrGrid_Principal(), Qt::Key_Down);
            QTest::keyClick(lista.StrGrid_Principal(), pTecla);
        };
    }

    TGNRELista<TGNREReceitasPeriodoApuracao> FTipos;
    TListasRespondidas Listas;
    QList<bool> Respostas; // true: give the guide up
    int Perguntas = 0;
};

TEST_F(GnreEscolheTipoBasico, EscapeAsksAndNoShowsTheListAgain)
{
    Listas.Adicionar(Tecla(Qt::Key_Escape));
    Listas.Adicionar(Tecla(Qt::Key_Return, 2));
    Respostas = { false };
    EXPECT_EQ(TOtr_GnreGerador::EscolheTipoBasico(QStringLiteral("Período"), FTipos), 2);
    EXPECT_EQ(Perguntas, 1);
    EXPECT_TRUE(Listas.Esgotadas());
    EXPECT_EQ(Listas.Inesperadas, 0);
}

TEST_F(GnreEscolheTipoBasico, EscapeAndYesGivesTheGuideUpSilently)
{
    Listas.Adicionar(Tecla(Qt::Key_Escape));
    Respostas = { true };
    EXPECT_THROW(TOtr_GnreGerador::EscolheTipoBasico(QStringLiteral("Período"), FTipos), EAbort);
    EXPECT_EQ(Perguntas, 1);
    EXPECT_EQ(Listas.Inesperadas, 0);
}

TEST_F(GnreEscolheTipoBasico, AnEmptyListIsRefusedAtOnce)
{
    EXPECT_THROW(TOtr_GnreGerador::EscolheTipoBasico(QStringLiteral("Período"), TGNRELista<TGNREReceitasProduto>()),
        TExceptionValidacao);
    EXPECT_EQ(Perguntas, 0);
}

} // namespace
