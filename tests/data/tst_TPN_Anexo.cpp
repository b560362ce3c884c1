#include "data/TPN_Anexo.h"

#include "core/TExceptions.h"
#include "data/dataset/TAbsMemDataSet.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <gtest/gtest.h>

namespace {

QString ArquivoDeTamanho(const QTemporaryDir &pDir, const QString &pNome, qint64 pTamanho)
{
    const QString caminho = pDir.filePath(pNome);
    QFile arquivo(caminho);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.resize(pTamanho);
    return caminho;
}

QString MensagemDe(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const TExceptionValidacao &e) {
        return e.Message();
    }
    return QStringLiteral("<nada>");
}

TEST(TPN_Anexo, AcceptsUpToTenMebibytes)
{
    QTemporaryDir dir;
    EXPECT_TRUE(TPN_Anexo::VerificaTamanhoMaximo(ArquivoDeTamanho(dir, "limite.bin", 10485760)));
    const QString grande = ArquivoDeTamanho(dir, "grande.bin", 10485761);
    EXPECT_EQ(MensagemDe([&] { TPN_Anexo::VerificaTamanhoMaximo(grande); }),
        QString::fromUtf8("O Arquivo não pode ser maior que 10mb!\rArquivo: grande.bin"));
    EXPECT_EQ(MensagemDe([&] { TPN_Anexo::VerificaTamanhoMaximo(dir.filePath("falta.bin")); }),
        QString::fromUtf8("Arquivo não encontrado!"));
}

// Files tried one after the other on one row: each refused one leaves the field with what the
// last accepted one put there, under the limit of the row (the system's 10 MB or a smaller one).
TEST(TPN_Anexo, NewFileChecksBeforeTheFieldChangesAndARefusedFileLeavesItAsItWas)
{
    QTemporaryDir dir;
    TAbsMemDataSet tabela;
    tabela.FieldDefs().Add(QStringLiteral("ANEXO"), ftBlob);
    tabela.CreateDataSet();
    tabela.Append();
    TField &anexo = tabela.FieldByName(QStringLiteral("ANEXO"));
    const QString maiorQue10mb = QString::fromUtf8("O Arquivo não pode ser maior que 10mb!");
    const QString maiorQue5mb = QString::fromUtf8("O Arquivo anexado não pode ser maior que 5mb!");
    const struct {
        const char *Nome; // nullptr: a file that does not exist
        qint64 Tamanho;
        qint64 Limite;
        const QString &Excesso;
        const char *Erro; // empty: accepted
        qint64 Guardado; // the field's size afterwards
    } casos[] = {
        { "nota.txt", 3, TPN_Anexo::TamanhoMaximo, maiorQue10mb, "", 3 },
        { "limite.bin", 10485760, TPN_Anexo::TamanhoMaximo, maiorQue10mb, "", 10485760 },
        { "grande.bin", 10485761, TPN_Anexo::TamanhoMaximo, maiorQue10mb,
            "O Arquivo não pode ser maior que 10mb!", 10485760 },
        { "enorme.bin", 20971520, TPN_Anexo::TamanhoMaximo, maiorQue10mb,
            "O Arquivo não pode ser maior que 10mb!", 10485760 },
        { nullptr, 0, TPN_Anexo::TamanhoMaximo, maiorQue10mb, "Arquivo não encontrado!", 10485760 },
        { "cinco.bin", 5242880, 5242880, maiorQue5mb, "", 5242880 },
        { "seis.bin", 5242881, 5242880, maiorQue5mb, "O Arquivo anexado não pode ser maior que 5mb!",
            5242880 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Nome ? caso.Nome : "missing");
        const QString caminho = caso.Nome
            ? ArquivoDeTamanho(dir, QString::fromLatin1(caso.Nome), caso.Tamanho)
            : dir.filePath(QStringLiteral("falta.bin"));
        const QString erro
            = MensagemDe([&] { TPN_Anexo::NewFile(caminho, anexo, caso.Limite, caso.Excesso); });
        EXPECT_EQ(erro, *caso.Erro ? QString::fromUtf8(caso.Erro) : QStringLiteral("<nada>"));
        EXPECT_EQ(anexo.AsBytes().size(), caso.Guardado);
    }
    EXPECT_EQ(TPN_Anexo::NewFile(dir.filePath("nota.txt"), anexo), "nota.txt") << "the name without folders";
    tabela.Cancel();
    EXPECT_TRUE(tabela.IsEmpty());
}

TEST(TPN_Anexo, GetExtensaoTakesFourCharactersAfterTheFirstDot)
{
    const struct {
        const char *arquivo;
        const char *extensao;
    } casos[] = { { "contrato.pdf", "pdf" }, { "relatorio.final.pdf", "fina" }, { "planilha.xlsxx", "xlsx" },
        { "semponto", "semp" }, { "", "" } };
    for (const auto &c : casos)
        EXPECT_EQ(TPN_Anexo::GetExtensao(c.arquivo), c.extensao) << c.arquivo;
}

// Each page gets its own width, so the merged document shows where every page came from.
QString Pdf(const QTemporaryDir &pDir, const QString &pNome, const QList<int> &pLarguras)
{
    const QString caminho = pDir.filePath(pNome);
    QPdfWriter escritor(caminho);
    QPainter pintor;
    for (int i = 0; i < pLarguras.size(); ++i) {
        escritor.setPageSize(QPageSize(QSizeF(pLarguras[i], 300), QPageSize::Point));
        if (i == 0)
            pintor.begin(&escritor);
        else
            escritor.newPage();
        pintor.drawText(10, 10, pNome);
    }
    pintor.end();
    return caminho;
}

QList<int> LargurasDasPaginas(const QString &pArquivo)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(pArquivo).constData());
    QList<int> larguras;
    for (QPDFPageObjectHelper &pagina : QPDFPageDocumentHelper(pdf).getAllPages())
        larguras << qRound(pagina.getMediaBox().getArrayItem(2).getNumericValue());
    return larguras;
}

TEST(TPN_Anexo, MergesPdfPagesInOrderSkippingEmptyEntries)
{
    QTemporaryDir dir;
    const QString primeiro = Pdf(dir, "a.pdf", { 201, 202 });
    const QString segundo = Pdf(dir, "b.pdf", { 301, 302, 303 });
    const QString destino = dir.filePath("junto.pdf");
    ASSERT_TRUE(TPN_Anexo::UnitPDFByList({ primeiro, QString(), segundo }, destino));
    EXPECT_EQ(LargurasDasPaginas(destino), (QList<int> { 201, 202, 301, 302, 303 }));

    ASSERT_TRUE(TPN_Anexo::UnitPDF(segundo, primeiro, destino));
    EXPECT_EQ(LargurasDasPaginas(destino), (QList<int> { 301, 302, 303, 201, 202 }));
}

TEST(TPN_Anexo, AFailedMergeAnswersFalseAndKeepsTheOldTarget)
{
    QTemporaryDir dir;
    const QString destino = dir.filePath("junto.pdf");
    const QString antigo = Pdf(dir, "junto.pdf", { 100 });
    const QString naoPdf = ArquivoDeTamanho(dir, "lixo.pdf", 50);
    EXPECT_FALSE(TPN_Anexo::UnitPDF(antigo, dir.filePath("falta.pdf"), destino));
    EXPECT_FALSE(TPN_Anexo::UnitPDF(antigo, naoPdf, destino));
    EXPECT_EQ(LargurasDasPaginas(destino), (QList<int> { 100 }));
}

} // namespace
