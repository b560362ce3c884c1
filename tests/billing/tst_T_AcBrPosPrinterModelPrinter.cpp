#include "billing/printers/TFrm_AcBrPosPrinterPreview.h"
#include "billing/printers/T_AcBrPosPrinterModelPrinter.h"

#include "access/TPN_Mensagem.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_TerminalCfgIni.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/tst_TAbsHelpers.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TDialogoImpressora.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

namespace {

// The receipt with its tags spelled out, the way the receipt language writes it.
QString Marcado(const TReciboPos &pRecibo)
{
    QString texto;
    for (const TPecaPos &peca : pRecibo)
        texto += peca.Conteudo;
    return texto;
}

QString Hex(const QByteArray &pBytes)
{
    return QString::fromLatin1(pBytes.toHex(' '));
}

// Compares with the reviewed file; CALDRIX_GRAVAR_GOLDEN=1 writes it anew for review.
void ConferirGolden(const char *pNome, const QByteArray &pBytes)
{
    const QString caminho = QStringLiteral(CALDRIX_GOLDEN_DIR "/") + QLatin1String(pNome);
    QFile arquivo(caminho);
    if (qEnvironmentVariableIsSet("CALDRIX_GRAVAR_GOLDEN")) {
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(pBytes);
        return;
    }
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
    const QByteArray esperado = arquivo.readAll();
    EXPECT_TRUE(esperado == pBytes) << pNome << "\nexpected " << Hex(esperado).toStdString() << "\nactual   "
                                    << Hex(pBytes).toStdString();
}

QByteArray Codificada(const QImage &pImagem, const char *pFormato)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pImagem.save(&buffer, pFormato);
    return bytes;
}

QByteArray Png(const QImage &pImagem)
{
    return Codificada(pImagem, "PNG");
}

// w × h, the left half black.
QImage MeioPreta(int pLargura, int pAltura)
{
    QImage imagem(pLargura, pAltura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter(&imagem).fillRect(0, 0, pLargura / 2, pAltura, Qt::black);
    return imagem;
}

class PaginaPos : public ::testing::Test {
protected:
    void SetUp() override
    {
        FImpressora.reset(
            static_cast<T_AcBrPosPrinterModelPrinter *>(T_AcBrPosPrinterModelPrinter::getInstance(false)));
    }

    std::unique_ptr<T_AcBrPosPrinterModelPrinter> FImpressora;
};

TEST_F(PaginaPos, ATextAtLineThreeColumnFiveOfAnEmptyTenColumnPage)
{
    FImpressora->SetTamanhoQteColunas(10);
    FImpressora->Imp(3, 5, QStringLiteral("ab"));
    EXPECT_EQ(FImpressora->Pagina(),
        (QStringList {
            QStringLiteral("          "), QStringLiteral("          "), QStringLiteral("    ab    ") }));
    EXPECT_EQ(FImpressora->ListTag(), (QList<TTags> { { 2, 5, 2, QStringLiteral("</fn>"), QString() } }));
    EXPECT_EQ(Marcado(FImpressora->Recibo()), QStringLiteral("          \r\n          \r\n    </fn>ab    \r\n"));
}

TEST_F(PaginaPos, AnOverwriteReplacesExactlyItsLengthAndMayGrowTheLine)
{
    FImpressora->SetTamanhoQteColunas(10);
    FImpressora->Imp(1, 1, QStringLiteral("abcdefgh"));
    FImpressora->Imp(1, 3, QStringLiteral("XY"));
    EXPECT_EQ(FImpressora->Pagina(), QStringList { QStringLiteral("abXYefgh  ") });
    FImpressora->Imp(1, 9, QStringLiteral("12345"));
    EXPECT_EQ(FImpressora->Pagina(), QStringList { QStringLiteral("abXYefgh12345") });
    // A column past the end of a short line pads it first.
    FImpressora->SetTamanhoQteColunas(0);
    FImpressora->Imp(2, 4, QStringLiteral("z"));
    EXPECT_EQ(FImpressora->Pagina().last(), QStringLiteral("   z"));
}

TEST_F(PaginaPos, FormattedTextsCountOnlyVisibleCharacters)
{
    const struct {
        const char *Caso;
        std::function<void(T_AcBrPosPrinterModelPrinter &)> Colocar;
        const char *Esperado;
    } casos[] = {
        { "two texts on one line",
            [](T_AcBrPosPrinterModelPrinter &p) {
                p.ImpF(1, 1, QStringLiteral("NEGRITO"), { TGenericoTipoFonte::acbr_normalnegrito }, 7);
                p.ImpF(1, 9, QStringLiteral("PEQ"), { TGenericoTipoFonte::acbr_pequeno }, 3);
            },
            "<n>NEGRITO</n> <c>PEQ</c>\r\n" },
        { "a later tag inside an earlier one",
            [](T_AcBrPosPrinterModelPrinter &p) {
                p.ImpF(1, 1, QStringLiteral("abcdef"), { TGenericoTipoFonte::acbr_grande }, 6);
                p.ImpF(1, 3, QStringLiteral("cd"), { TGenericoTipoFonte::acbr_pequeno }, 2);
            },
            "<e>ab<c>cd</c>ef</e>\r\n" },
        { "an opening tag after the markup at its position",
            [](T_AcBrPosPrinterModelPrinter &p) {
                p.Imp(1, 1, QStringLiteral("ab"));
                p.ImpF(1, 1, QStringLiteral("ab"), { TGenericoTipoFonte::acbr_normalnegrito }, 2);
            },
            "</fn><n>ab</n>\r\n" },
        { "a closing tag before the markup at its end",
            [](T_AcBrPosPrinterModelPrinter &p) {
                p.ImpF(1, 3, QStringLiteral("cd"), { TGenericoTipoFonte::acbr_pequeno }, 2);
                p.ImpF(1, 1, QStringLiteral("ab"), { TGenericoTipoFonte::acbr_normalnegrito }, 2);
            },
            "<n>ab</n><c>cd</c>\r\n" },
        { "a closing tag at the line's end",
            [](T_AcBrPosPrinterModelPrinter &p) {
                p.ImpF(1, 4, QStringLiteral("xyz"), { TGenericoTipoFonte::acbr_grande }, 3);
            },
            "   <e>xyz</e>\r\n" },
        { "large plus extra large is extra large",
            [](T_AcBrPosPrinterModelPrinter &p) {
                p.ImpF(1, 1, QStringLiteral("G"),
                    { TGenericoTipoFonte::acbr_grande, TGenericoTipoFonte::acbr_extragrande }, 1);
            },
            "<e><a>G</a></e>\r\n" },
        { "the formatted length is the caller's",
            [](T_AcBrPosPrinterModelPrinter &p) {
                p.ImpF(1, 1, QStringLiteral("abcdef"), { TGenericoTipoFonte::acbr_normalnegrito }, 3);
            },
            "<n>abc</n>def\r\n" },
        { "a tag past the end of the line is dropped",
            [](T_AcBrPosPrinterModelPrinter &p) {
                p.ImpF(1, 1, QStringLiteral("ab"), { TGenericoTipoFonte::acbr_normalnegrito }, 9);
            },
            "<n>ab\r\n" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        FImpressora.reset();
        SetUp();
        caso.Colocar(*FImpressora);
        EXPECT_EQ(Marcado(FImpressora->Recibo()), QString::fromUtf8(caso.Esperado));
    }
}

TEST_F(PaginaPos, NormalFontRecordsNoTagAndOtherAttributesNoMarkup)
{
    FImpressora->ImpF(
        1, 1, QStringLiteral("a"), { TGenericoTipoFonte::acbr_normal, TGenericoTipoFonte::acbr_grande }, 1);
    EXPECT_TRUE(FImpressora->ListTag().isEmpty());
    FImpressora->ImpF(1, 2, QStringLiteral("b"), { TGenericoTipoFonte::negrito }, 1);
    EXPECT_EQ(FImpressora->ListTag(), (QList<TTags> { { 0, 2, 1, QString(), QString() } }));
    EXPECT_EQ(Marcado(FImpressora->Recibo()), QStringLiteral("ab\r\n"));
}

TEST_F(PaginaPos, TheCallersCharactersPrintAsTyped)
{
    FImpressora->Imp(1, 1, QStringLiteral("#1 ¨ a<b>c"));
    const TReciboPos recibo = FImpressora->Recibo();
    EXPECT_EQ(recibo,
        (TReciboPos { { TPecaPos::Marcacao, QStringLiteral("</fn>") },
            { TPecaPos::Texto, QStringLiteral("#1 ¨ a<b>c\r\n") } }));
}

TEST_F(PaginaPos, PositionsBelowOneAreRefused)
{
    EXPECT_THROW(FImpressora->Imp(0, 1, QStringLiteral("a")), TExceptionValidacao);
    EXPECT_THROW(FImpressora->ImpF(1, 0, QStringLiteral("a"), {}, 1), TExceptionValidacao);
    EXPECT_TRUE(FImpressora->Pagina().isEmpty());
}

TEST_F(PaginaPos, EachModelHasItsFamilyAndOtherNumbersPrintAsGPrinter)
{
    const std::map<int, TModeloPos> familias = { { 7, TModeloPos::Texto }, { 8, TModeloPos::EscPos },
        { 9, TModeloPos::EscBema }, { 10, TModeloPos::Daruma }, { 11, TModeloPos::EscPosCompativel },
        { 12, TModeloPos::EscPosCompativel }, { 13, TModeloPos::EscPos }, { 14, TModeloPos::EscPosCompativel },
        { 15, TModeloPos::StarLine }, { 16, TModeloPos::EscPos }, { 17, TModeloPos::EscPos },
        { 18, TModeloPos::EscPosCompativel }, { 19, TModeloPos::EscPos } };
    for (const auto &[ordinal, familia] : familias) {
        EXPECT_EQ(T_AcBrPosPrinterModelPrinter::FamiliaDoModelo(ordinal), familia) << ordinal;
        EXPECT_EQ(T_AcBrPosPrinterModelPrinter::ModeloImpressao(ordinal), familia) << ordinal;
        EXPECT_EQ(T_AcBrPosPrinterModelPrinter::ModeloTeste(ordinal), familia) << ordinal;
    }
    for (int ordinal : { -1, 0, 3, 6, 20, 25 }) {
        EXPECT_EQ(T_AcBrPosPrinterModelPrinter::FamiliaDoModelo(ordinal), std::nullopt) << ordinal;
        EXPECT_EQ(T_AcBrPosPrinterModelPrinter::ModeloImpressao(ordinal),
            *T_AcBrPosPrinterModelPrinter::FamiliaDoModelo(int(TPrinterModeloTipo::Acbr_EscGPrinter)))
            << ordinal;
        try {
            T_AcBrPosPrinterModelPrinter::ModeloTeste(ordinal);
            ADD_FAILURE() << ordinal;
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Modelo não disponível!"));
        }
    }
}

// The default connection on a fresh database with terminal 3 as this computer's, its printer
// a file of the test's own.
class ImpressoraPos : public TestSupport::TBancoPadraoTeste {
protected:
    // Once for this suite and the preview's, which derives from it.
    static void SetUpTestSuite()
    {
        static const bool iniciado = [] {
            TConstanteInitialization::INICIALIZAR();
            TDadosGerais::INICIALIZAR();
            return true;
        }();
        Q_UNUSED(iniciado);
    }

    void SetUp() override
    {
        TBancoPadraoTeste::SetUp();
        qputenv("CALDRIX_ROOT", FPasta.path().toUtf8());
        TDadosGerais::getInstance().SetPathTerminalIni(
            FPasta.filePath(QStringLiteral("terminal/TERMINAL.INI")));
        FObservador->Executar(QStringLiteral("insert into CADASTRO (ID) values (1)"));
        T_TerminalCfgIni::CriaTerminalIni(3);
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("TERMINAL"));
        FSaida = FPasta.filePath(QStringLiteral("impressora.bin"));
        FImpressora.reset(
            static_cast<T_AcBrPosPrinterModelPrinter *>(T_AcBrPosPrinterModelPrinter::getInstance(false)));
        FImpressora->SetPrinterbyName(FSaida);
        FImagens.FieldDefs().Add(QStringLiteral("IMAGEM"), ftBlob);
        FImagens.CreateDataSet();
        FImagens.Append();
    }

    void TearDown() override
    {
        FImpressora.reset();
        TPN_Mensagem::InstalarExibicao({});
        TDialogoImpressora::Instalar({});
        TDialogoImpressora::InstalarLista({});
        qunsetenv("CALDRIX_ROOT");
        TBancoPadraoTeste::TearDown();
    }

    void Terminal(const QString &pModelo, const QString &pAcentuacao,
        const QString &pImpressora = QStringLiteral("NULL"))
    {
        FObservador->Executar(
            QStringLiteral("update or insert into TERMINAL (ID, COD_TERMINAL, "
                           "NAO_FISCAL_TIPO_IMP_RDPRINT, NAO_FISCAL_ACENTUACAO, "
                           "IMPRESSORA_ECF_NAO_FISCAL, FK_EMPRESA) values (3, '3', %1, %2, %3, 1)")
                .arg(pModelo, pAcentuacao, pImpressora));
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("TERMINAL"));
    }

    // As a bitmap: a blob of 100 bytes or less holds no image.
    void Logo(const QImage &pImagem)
    {
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
            QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, LOGO) values (1, ?)"),
            { Variant(Codificada(pImagem, "BMP")) });
    }

    TField &Imagem(const QImage &pImagem)
    {
        TField &campo = FImagens.FieldByName(QStringLiteral("IMAGEM"));
        campo.SetAsBytes(Png(pImagem));
        return campo;
    }

    QByteArray Impresso() const
    {
        QFile arquivo(FSaida);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

    // A receipt with every tag, accents, angle brackets, "#", "¨", an image and the cut.
    void Recibo()
    {
        FImpressora->SetTamanhoQteColunas(20);
        FImpressora->ImpImg(1, 1, Imagem(MeioPreta(16, 4)), {});
        FImpressora->Imp(2, 1, QStringLiteral("PEDIDO Nº 12 <ok>"));
        FImpressora->ImpF(3, 1, QStringLiteral("TOTAL"), { TGenericoTipoFonte::acbr_normalnegrito }, 5);
        FImpressora->ImpF(3, 10, QStringLiteral("R$ 15,00"), { TGenericoTipoFonte::acbr_grande }, 8);
        FImpressora->ImpF(4, 1, QStringLiteral("OBRIGADO"), { TGenericoTipoFonte::acbr_extragrande }, 8);
        FImpressora->ImpF(5, 1, QStringLiteral("Atenção: #1 ¨"), { TGenericoTipoFonte::acbr_pequeno }, 13);
        FImpressora->Imp(6, 1, QStringLiteral("</corte_total>"));
    }

    QTemporaryDir FPasta;
    QString FSaida;
    std::unique_ptr<T_AcBrPosPrinterModelPrinter> FImpressora;
    TAbsMemDataSet FImagens;
};

TEST_F(ImpressoraPos, AReceiptInEachAccentSettingAndModel)
{
    const struct {
        const char *Golden;
        const char *Modelo;
        const char *Acentuacao;
    } casos[] = {
        { "recibo_escpos_cp1252.bin", "8", "'S'" },
        { "recibo_escpos_sem_acento.bin", "17", "'N'" },
        { "recibo_texto_cp1252.bin", "7", "'S'" },
        { "recibo_bematech.bin", "9", "'S'" },
        { "recibo_daruma.bin", "10", "'S'" },
        { "recibo_star_cp1252.bin", "15", "'S'" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Golden);
        QFile::remove(FSaida);
        Terminal(QString::fromLatin1(caso.Modelo), QString::fromLatin1(caso.Acentuacao));
        Recibo();
        FImpressora->Fechar();
        ConferirGolden(caso.Golden, Impresso());
        EXPECT_TRUE(FImpressora->Pagina().isEmpty());
        EXPECT_TRUE(FImpressora->ListTag().isEmpty());
    }
}

TEST_F(ImpressoraPos, EachImageOfADocumentPrintsItsOwnRaster)
{
    Terminal(QStringLiteral("8"), QStringLiteral("'N'"));
    FImpressora->ImpImg(1, 1, Imagem(MeioPreta(8, 1)), {});
    QImage branca(8, 1, QImage::Format_RGB32);
    branca.fill(Qt::black);
    FImpressora->ImpImg(2, 1, Imagem(branca), {});
    FImpressora->Fechar();
    const QByteArray cabecalho("\x1dv0\x00\x01\x00\x01\x00", 8);
    const QByteArray bytes = Impresso();
    const qsizetype primeira = bytes.indexOf(cabecalho);
    ASSERT_GE(primeira, 0) << Hex(bytes).toStdString();
    EXPECT_EQ(bytes.at(primeira + 8), char(0xF0));
    const qsizetype segunda = bytes.indexOf(cabecalho, primeira + 1);
    ASSERT_GT(segunda, primeira);
    EXPECT_EQ(bytes.at(segunda + 8), char(0xFF));
}

TEST_F(ImpressoraPos, ImagesAreShrunkToTwoHundredPixelsHigh)
{
    Terminal(QStringLiteral("8"), QStringLiteral("'N'"));
    FImpressora->ImpImg(1, 1, Imagem(MeioPreta(80, 400)), {});
    FImpressora->Fechar();
    // 40 × 200: five bytes a row, 200 rows.
    EXPECT_TRUE(Impresso().contains(QByteArray("\x1dv0\x00\x05\x00\xc8\x00", 8)))
        << Hex(Impresso()).toStdString();
}

TEST_F(ImpressoraPos, CopiesRepeatTheJob)
{
    Terminal(QStringLiteral("7"), QStringLiteral("'S'"));
    FImpressora->SetNumerodeCopias(2);
    FImpressora->Imp(1, 1, QStringLiteral("via"));
    FImpressora->Fechar();
    EXPECT_EQ(Impresso(), QByteArray("via\r\nvia\r\n"));
}

TEST_F(ImpressoraPos, AnAccentSettingOtherThanSOrNKeepsTheLastCodePage)
{
    Terminal(QStringLiteral("7"), QStringLiteral("'S'"));
    FImpressora->Imp(1, 1, QStringLiteral("é"));
    FImpressora->Fechar();
    Terminal(QStringLiteral("7"), QStringLiteral("NULL"));
    FImpressora->Imp(1, 1, QStringLiteral("é"));
    FImpressora->Fechar();
    EXPECT_EQ(Impresso(), QByteArray("\xe9\r\n\xe9\r\n"));
}

TEST_F(ImpressoraPos, ATerminalWithoutModelIsNamedAndNothingPrints)
{
    for (const bool comLinha : { false, true }) {
        if (comLinha)
            Terminal(QStringLiteral("NULL"), QStringLiteral("'S'"));
        FImpressora->Imp(1, 1, QStringLiteral("nada"));
        try {
            FImpressora->Fechar();
            ADD_FAILURE() << "printed";
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(
                E.Message(), QStringLiteral("O terminal 3 não tem o modelo da impressora configurado."));
        }
        EXPECT_FALSE(QFile::exists(FSaida));
        EXPECT_TRUE(FImpressora->Pagina().isEmpty());
    }
}

// Vox, Diebold, Custom Pos and Datecs print the receipt in the compatible ESC/POS commands; a
// model number the table does not know prints as GPrinter does.
TEST_F(ImpressoraPos, EveryModelNumberPrints)
{
    const auto imprimir = [&](const char *pModelo) {
        QFile::remove(FSaida);
        Terminal(QString::fromLatin1(pModelo), QStringLiteral("'S'"));
        Recibo();
        FImpressora->Fechar();
        return Impresso();
    };
    const QByteArray compativel = imprimir("11");
    ConferirGolden("recibo_escpos_compativel.bin", compativel);
    for (const char *modelo : { "12", "14", "18" })
        EXPECT_EQ(imprimir(modelo), compativel) << modelo;
    const QByteArray gprinter = imprimir("17");
    for (const char *modelo : { "0", "6", "25", "-3" })
        EXPECT_EQ(imprimir(modelo), gprinter) << modelo;
}

TEST_F(ImpressoraPos, TheTestPageOfEachFamilyInItsOwnCommands)
{
    FImpressora->SetTamanhoQteColunas(48);
    const struct {
        const char *Golden;
        TPrinterModeloTipo Modelo;
    } casos[] = {
        { "pagina_teste_texto.bin", TPrinterModeloTipo::Acbr_Texto },
        { "pagina_teste_escpos.bin", TPrinterModeloTipo::Acbr_EscPosEpson },
        { "pagina_teste_bematech.bin", TPrinterModeloTipo::Acbr_EscBematech },
        { "pagina_teste_daruma.bin", TPrinterModeloTipo::Acbr_EscDaruma },
        { "pagina_teste_star.bin", TPrinterModeloTipo::Acbr_EscPosStar },
        { "pagina_teste_vox.bin", TPrinterModeloTipo::Acbr_EscVox },
        { "pagina_teste_diebold.bin", TPrinterModeloTipo::Acbr_EscDiebold },
        { "pagina_teste_custom_pos.bin", TPrinterModeloTipo::Acbr_CustomPos },
        { "pagina_teste_datecs.bin", TPrinterModeloTipo::Acbr_EscDatecs },
    };
    QSet<QByteArray> paginas;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Golden);
        const QList<QByteArray> trabalhos = FImpressora->TrabalhosTeste(caso.Modelo);
        ASSERT_EQ(trabalhos.size(), 2);
        ConferirGolden(caso.Golden, trabalhos.join());
        paginas << trabalhos.at(1);
    }
    // The second job has no model name: each family's differs from every other's, and the four
    // compatible models share one.
    EXPECT_EQ(paginas.size(), 6);
    for (const auto &caso : casos) {
        const QList<QByteArray> linhas = FImpressora->TrabalhosTeste(caso.Modelo).join().split('\n');
        for (qsizetype i = 0; i + 1 < linhas.size(); ++i)
            EXPECT_TRUE(linhas.at(i).endsWith('\r')) << caso.Golden << " line " << i;
    }
    // The ESC/POS models share the Epson page but for the model's name.
    const QByteArray epson = FImpressora->TrabalhosTeste(TPrinterModeloTipo::Acbr_EscPosEpson).join();
    for (const TPrinterModeloTipo modelo :
        { TPrinterModeloTipo::Acbr_EscEpsonP2, TPrinterModeloTipo::Acbr_EscZJiang,
            TPrinterModeloTipo::Acbr_EscGPrinter, TPrinterModeloTipo::Acbr_EscSunmi }) {
        QByteArray esperado = epson;
        esperado.replace("POS EPSON", PrinterModeloTipoTexto(modelo).toUpper().toLatin1());
        EXPECT_EQ(FImpressora->TrabalhosTeste(modelo).join(), esperado) << int(modelo);
    }
}

TEST_F(ImpressoraPos, TheTestPageOfEveryModelWithTheCompanyLogo)
{
    Terminal(QStringLiteral("8"), QStringLiteral("'S'"), QLatin1Char('\'') + FSaida + QLatin1Char('\''));
    Logo(MeioPreta(16, 2));
    FImpressora->SetTamanhoQteColunas(48);
    FImpressora->Testar();
    ConferirGolden("pagina_teste.bin", Impresso());
}

TEST_F(ImpressoraPos, TheTestPageWithoutLogoOrWithoutPrinter)
{
    Terminal(QStringLiteral("8"), QStringLiteral("'S'"), QLatin1Char('\'') + FSaida + QLatin1Char('\''));
    FImpressora->Testar();
    EXPECT_FALSE(Impresso().contains("\x1dv0"));
    // Every model from 19 down to 7, each once.
    EXPECT_EQ(Impresso().count("MODELO: "), 13);
    for (const char *modelo : { "MODELO: VOX", "MODELO: DIEBOLD", "MODELO: CUSTOM POS", "MODELO: DATECS" })
        EXPECT_TRUE(Impresso().contains(modelo)) << modelo;
    for (const QString &semImpressora : { QStringLiteral("NULL"), QStringLiteral("'  '") }) {
        Terminal(QStringLiteral("8"), QStringLiteral("'S'"), semImpressora);
        try {
            FImpressora->Testar();
            ADD_FAILURE() << "printed";
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Configure a impressora por favor"));
        }
    }
}

// The preview as the user sees it: shown, then clicked or escaped.
class PreviaPos : public ImpressoraPos {
protected:
    void Responder(std::function<void(TFrm_AcBrPosPrinterPreview &)> pResposta)
    {
        TPN_Mensagem::InstalarExibicao([this, pResposta](TPNForm &pDialogo) {
            auto &previa = dynamic_cast<TFrm_AcBrPosPrinterPreview &>(pDialogo);
            previa.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&previa));
            Vistos << previa.Caption() + QLatin1Char('|') + previa.mm_Preview()->toPlainText();
            pResposta(previa);
        });
    }
    static void Imprimir(TFrm_AcBrPosPrinterPreview &pPrevia)
    {
        QTest::mouseClick(pPrevia.spbPreviewPrint(), Qt::LeftButton);
    }

    QStringList Vistos;
    QStringList Perguntas;
};

TEST_F(PreviaPos, WithoutPrinterThePreviewOpensAndAsksCancellingPrintsNothing)
{
    Terminal(QStringLiteral("7"), QStringLiteral("'S'"));
    FImpressora->SetPrinterbyName(QString());
    FImpressora->SetPreview(false);
    TDialogoImpressora::Instalar([this](const QString &, QWidget *) -> std::optional<QString> {
        Perguntas << QStringLiteral("impressora?");
        return std::nullopt;
    });
    Responder(&Imprimir);
    FImpressora->Imp(1, 1, QStringLiteral("linha 1"));
    FImpressora->Imp(2, 3, QStringLiteral("<n>2"));
    FImpressora->Fechar();
    EXPECT_EQ(Vistos, QStringList { QStringLiteral("Pré-visualização da impressão|linha 1\n  <n>2") });
    EXPECT_EQ(Perguntas, QStringList { QStringLiteral("impressora?") });
    EXPECT_FALSE(QFile::exists(FSaida));
    EXPECT_TRUE(FImpressora->Pagina().isEmpty());
}

TEST_F(PreviaPos, ThePrinterChosenInThePreviewPrintsAndIsKept)
{
    Terminal(QStringLiteral("7"), QStringLiteral("'S'"));
    FImpressora->SetPrinterbyName(QString());
    // The file stands for a queue of the print system.
    TDialogoImpressora::InstalarLista([this] { return QStringList { FSaida }; });
    TDialogoImpressora::Instalar(
        [this](const QString &, QWidget *) -> std::optional<QString> { return FSaida; });
    Responder(&Imprimir);
    FImpressora->Imp(1, 1, QStringLiteral("um"));
    FImpressora->Fechar();
    EXPECT_EQ(Impresso(), QByteArray("um\r\n"));
    // The queue is known now: the next preview prints without asking.
    TDialogoImpressora::Instalar([](const QString &, QWidget *) -> std::optional<QString> {
        ADD_FAILURE() << "asked again";
        return std::nullopt;
    });
    FImpressora->Imp(1, 1, QStringLiteral("dois"));
    FImpressora->Fechar();
    EXPECT_EQ(Impresso(), QByteArray("um\r\ndois\r\n"));
    EXPECT_EQ(Vistos.size(), 2);
}

TEST_F(PreviaPos, EscapeLeavesThePreviewWithoutPrinting)
{
    Terminal(QStringLiteral("7"), QStringLiteral("'S'"));
    FImpressora->SetPreview(true);
    Responder([](TFrm_AcBrPosPrinterPreview &pPrevia) { QTest::keyClick(&pPrevia, Qt::Key_Escape); });
    FImpressora->Imp(1, 1, QStringLiteral("x"));
    FImpressora->Fechar();
    EXPECT_EQ(Vistos.size(), 1);
    EXPECT_FALSE(QFile::exists(FSaida));
    EXPECT_TRUE(FImpressora->Pagina().isEmpty());
}

TEST_F(PreviaPos, APrinterGivenAndPreviewOffPrintsWithoutPreview)
{
    Terminal(QStringLiteral("7"), QStringLiteral("'S'"));
    Responder([](TFrm_AcBrPosPrinterPreview &) { ADD_FAILURE() << "preview"; });
    FImpressora->Imp(1, 1, QStringLiteral("direto"));
    FImpressora->Fechar();
    EXPECT_EQ(Impresso(), QByteArray("direto\r\n"));
    EXPECT_TRUE(Vistos.isEmpty());
}

} // namespace
