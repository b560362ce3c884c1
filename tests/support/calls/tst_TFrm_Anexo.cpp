// The attachment frame of the technical calls on a screen, clicked as a person does: several
// files at once with the failures reported together, pasted pictures, the refusals and the
// tab's count; the rows reach the database with the call.

#include "../desk/MesaSuporteTeste.h"
#include "ChamadoTecnicoTeste.h"

#include "core/TPN_Sistema.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "support/calls/TFrm_Anexo.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class FrameAnexo : public TChamadoTecnicoTeste {
protected:
    void SetUp() override
    {
        TChamadoTecnicoTeste::SetUp();
        FChamado = TBaseSistema::Create<TCad_ChamadoTecnico>(&FTela);
        auto *layout = new QVBoxLayout(&FTela);
        FPaginas = new TPNPageControl(&FTela);
        FAba = new TPNTabSheet(FPaginas);
        FPaginas->AddPage(FAba, u"Anexos"_s);
        FFrame = new TFrm_Anexo(FAba);
        (new QVBoxLayout(FAba))->addWidget(FFrame);
        layout->addWidget(FPaginas);
        FFrame->SetFields(FChamado);
        FFrame->SetTabSheet(FAba);
        FChamado->Incluir();
        Preencher(*FChamado, TChamadoTecnicoTipo::TChTcnTp_Sugestao, 0);
        FTela.resize(900, 400);
        FTela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FTela));
    }
    void TearDown() override
    {
        TDialogoArquivo::InstalarAbertura({});
        TPN_Sistema::InstalarAbridor({});
        TPN_Anexo::InstalarConfirmacao({});
        TChamadoTecnicoTeste::TearDown();
    }

    QString Arquivo(const QString &pNome, qint64 pTamanho)
    {
        QFile saida(FPasta.filePath(pNome));
        EXPECT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.write(QByteArray(pTamanho, 'a'));
        return saida.fileName();
    }
    void Escolher(const QStringList &pArquivos)
    {
        TDialogoArquivo::InstalarAbertura([pArquivos](const QString &, const QString &, const QString &,
                                              const QString &) { return pArquivos.join(u'\n'); });
    }
    QStringList Nomes() const
    {
        QStringList nomes;
        TDataSet &linhas = *FFrame->Anexo()->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            nomes << linhas.FieldByName(u"DESCRICAO"_s).AsString();
        return nomes;
    }
    // The message of the only notice shown, its line breaks as the notice shows them.
    QString Aviso() const
    {
        return Dialogos.size() == 1 ? Dialogos.constFirst().section(u'|', 0, 0) : Dialogos.join(u" / "_s);
    }
    static QString Linhas(QString pTexto) { return pTexto.replace(u'\r', u'\n'); }

    void Gravar()
    {
        FChamado->Gravar();
        FChamado->SendToDB();
    }

    QTemporaryDir FPasta;
    TPNForm FTela;
    TCad_ChamadoTecnico *FChamado = nullptr;
    TPNPageControl *FPaginas = nullptr;
    TPNTabSheet *FAba = nullptr;
    TFrm_Anexo *FFrame = nullptr;
};

TEST_F(FrameAnexo, OfThreeFilesTheOneOverTenMegabytesIsReportedAndTheOthersAttached)
{
    const QString grande = Arquivo(u"grande.iso"_s, TCad_ChamadoTecnicoAnexo::kTamanhoMaximo + 1);
    Escolher({ Arquivo(u"log.txt"_s, 10), grande, Arquivo(u"tela.png"_s, 20) });
    Clicar(FFrame->Btn_Anexar);
    EXPECT_EQ(Nomes(), (QStringList { u"log.txt"_s, u"tela.png"_s }));
    EXPECT_EQ(Aviso(), Linhas(u"O Arquivo não pode ser maior que 10mb!: \r"_s + grande));
    EXPECT_EQ(FPaginas->tabText(0), u"Anexos(2)"_s);
    Gravar();
    EXPECT_EQ(
        Valor(
            u"select list(DESCRICAO || '/' || ANEXO_TIPO || '/' || FK_USUARIO) from CHAMADO_TECNICO_ANEXO"_s)
            .AsString(),
        u"log.txt/txt/6,tela.png/png/6"_s);
}

TEST_F(FrameAnexo, MissingFilesAreReportedEachOnItsOwnLines)
{
    Escolher({ FPasta.filePath(u"um.txt"_s), Arquivo(u"ok.txt"_s, 1), FPasta.filePath(u"dois.txt"_s) });
    Clicar(FFrame->Btn_Anexar);
    EXPECT_EQ(Aviso(),
        Linhas(u"Arquivo não encontrado: \r"_s + FPasta.filePath(u"um.txt"_s)
            + u"\r\rArquivo não encontrado: \r"_s + FPasta.filePath(u"dois.txt"_s)));
    EXPECT_EQ(Nomes(), QStringList { u"ok.txt"_s });
}

TEST_F(FrameAnexo, TheTabCountsThreeAttachmentsAndWithoutATabAttachingStillWorks)
{
    Escolher({ Arquivo(u"a.txt"_s, 1), Arquivo(u"b.txt"_s, 1), Arquivo(u"c.txt"_s, 1) });
    Clicar(FFrame->Btn_Anexar);
    EXPECT_EQ(FPaginas->tabText(0), u"Anexos(3)"_s);
    FFrame->SetTabSheet(nullptr);
    Escolher({ Arquivo(u"d.txt"_s, 1) });
    Clicar(FFrame->Btn_Anexar);
    EXPECT_EQ(Nomes().size(), 4);
    EXPECT_EQ(FPaginas->tabText(0), u"Anexos(3)"_s);
}

TEST_F(FrameAnexo, TwoPastesInOneSecondAreBothStoredAsRealJpegPictures)
{
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(imagem);
    Clicar(FFrame->Btn_ColarAnexo);
    Clicar(FFrame->Btn_ColarAnexo);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    ASSERT_EQ(Nomes().size(), 2);
    EXPECT_TRUE(Nomes().constFirst().startsWith(u"Anexo_Copia_"_s));
    EXPECT_EQ(FPaginas->tabText(0), u"Anexos(2)"_s);
    EXPECT_TRUE(FFrame->Btn_ColarAnexo->hasFocus());
    Gravar();
    EXPECT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO_ANEXO where ANEXO_TIPO = 'jpg' and "
                    "substring(ANEXO from 1 for 2) = x'FFD8'"_s)
                  .AsInteger(),
        2);
    QGuiApplication::clipboard()->clear();
    Clicar(FFrame->Btn_ColarAnexo);
    EXPECT_EQ(Nomes().size(), 2) << "a clipboard without a picture does nothing";
}

TEST_F(FrameAnexo, AnEmptyGridHasNoAttachmentToOpenSaveOrDelete)
{
    for (TPNButton *botao : { FFrame->Btn_AnexoAbrir, FFrame->Btn_AnexoDownload, FFrame->Btn_AnexoExcluir }) {
        Dialogos.clear();
        Clicar(botao);
        EXPECT_EQ(Aviso(), u"Não há anexo!"_s) << botao->objectName().toStdString();
    }
}

TEST_F(FrameAnexo, AnotherUsersAttachmentIsRefusedBeforeTheQuestionAndOnesOwnIsDeletedOnYes)
{
    Escolher({ Arquivo(u"meu.txt"_s, 1) });
    Clicar(FFrame->Btn_Anexar);
    Gravar();
    Logar(kBruno, TUsuarioTipo::UsTp_Usuario);
    ClicarLinha(FFrame->DBGrd_Anexos, 0);
    Clicar(FFrame->Btn_AnexoExcluir);
    EXPECT_EQ(Aviso(), u"Não é possivel excluir um registro de outro usuario!"_s);
    EXPECT_EQ(Nomes().size(), 1);
    Logar(kAna, TUsuarioTipo::UsTp_Usuario);
    Dialogos.clear();
    FSim = false;
    Clicar(FFrame->Btn_AnexoExcluir);
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir o Anexo?"_s));
    EXPECT_EQ(Nomes().size(), 1) << "kept on no";
    FSim = true;
    Clicar(FFrame->Btn_AnexoExcluir);
    EXPECT_EQ(FPaginas->tabText(0), u"Anexos(0)"_s);
    EXPECT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO_ANEXO"_s).AsInteger(), 1)
        << "until the call is written";
    FChamado->SendToDB();
    EXPECT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO_ANEXO"_s).AsInteger(), 0);
}

TEST_F(FrameAnexo, AnOpenedCopyGoesToAPrivateFolderUnderACleanNameAndWithTheFrame)
{
    QStringList abertos;
    TPN_Sistema::InstalarAbridor([&abertos](const QUrl &pEndereco) {
        abertos << pEndereco.toLocalFile();
        return true;
    });
    QStringList perguntas;
    TPN_Anexo::InstalarConfirmacao([&perguntas](const QString &pMensagem) {
        perguntas << pMensagem;
        return false;
    });
    Escolher({ Arquivo(u"nota fiscal.txt"_s, 5), Arquivo(u"instalar.sh"_s, 5) });
    Clicar(FFrame->Btn_Anexar);
    DuploCliqueVisivel(FFrame->DBGrd_Anexos, 0);
    ASSERT_EQ(abertos.size(), 1) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(abertos.constFirst()));
    EXPECT_FALSE(abertos.constFirst().startsWith(FPasta.path())) << "a copy, not the original";
    DuploCliqueVisivel(FFrame->DBGrd_Anexos, 1);
    EXPECT_EQ(perguntas.size(), 1) << "a script is asked about first";
    EXPECT_EQ(abertos.size(), 1) << "and not opened on a no";
    delete std::exchange(FFrame, nullptr);
    EXPECT_FALSE(QFileInfo::exists(abertos.constFirst())) << "the copy went with the frame";
}

TEST_F(FrameAnexo, BrowsingDisablesOnlyTheButtonsThatChangeAttachments)
{
    FFrame->HabilitaForm(false);
    for (TPNButton *botao : { FFrame->Btn_AnexoExcluir, FFrame->Btn_Anexar, FFrame->Btn_ColarAnexo })
        EXPECT_FALSE(botao->isEnabled()) << botao->objectName().toStdString();
    EXPECT_TRUE(FFrame->Btn_AnexoAbrir->isEnabled());
    EXPECT_TRUE(FFrame->Btn_AnexoDownload->isEnabled());
}

} // namespace
