// The tasks' "Anexos" tab clicked as a person does, offscreen on an embedded database: a
// selection stopped at the file over 10 MB, pasted pictures, another user's attachment, the
// opened copy under its bare name in the private folder, the two screens' wording, Ctrl+V
// only on the active tab; the rows reach the database with the task.

#include "../../support/desk/MesaSuporteTeste.h"
#include "TarefaTeste.h"

#include "core/TPN_Sistema.h"
#include "data/TPN_Anexo.h"
#include "development/tasks/TFrm_TarefaAnexo.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "widgets/TPNForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class AbaAnexos : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        FId = TarefaGravada();
        Montar(TFrm_TarefaAnexo::TVariante::Analise);
    }
    void TearDown() override
    {
        FTela.reset();
        FTarefa.reset();
        TDialogoArquivo::InstalarAbertura({});
        TPN_Sistema::InstalarAbridor({});
        QGuiApplication::clipboard()->clear();
        TTarefaTeste::TearDown();
    }

    void Montar(TFrm_TarefaAnexo::TVariante pVariante)
    {
        FTela.reset();
        FTarefa = Novo<TCad_Tarefa>();
        FAnexos = &Detalhe<TCad_TarefaAnexo>(*FTarefa);
        FTarefa->LoadFromDBChildrens({ FId });
        FTela = std::make_unique<TPNForm>();
        auto *layout = new QVBoxLayout(FTela.get());
        FPaginas = new TPNPageControl(FTela.get());
        auto *outra = new TPNTabSheet(FPaginas);
        FPaginas->AddPage(outra, u"Solicitação"_s);
        FOutraEdit = new TPNEdit(outra);
        FAba = new TPNTabSheet(FPaginas);
        FPaginas->AddPage(FAba, u"Anexos"_s);
        FFrame = new TFrm_TarefaAnexo(pVariante, FAba);
        (new QVBoxLayout(FAba))->addWidget(FFrame);
        layout->addWidget(FPaginas);
        FFrame->SetAnexo(FAnexos);
        FFrame->SetTabSheet(FAba);
        FFrame->AtualizaCaption();
        FPaginas->setCurrentWidget(FAba);
        FTela->resize(900, 400);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }
    void Escolher(const QStringList &pArquivos)
    {
        TDialogoArquivo::InstalarAbertura([pArquivos](const QString &, const QString &, const QString &,
                                              const QString &) { return pArquivos.join(u'\n'); });
    }
    QStringList Nomes() const
    {
        QStringList nomes;
        TDataSet &linhas = *FAnexos->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            nomes << linhas.FieldByName(u"DESCRICAO"_s).AsString();
        return nomes;
    }
    QString Aviso() const
    {
        return Dialogos.isEmpty() ? QString() : Dialogos.constLast().section(u'|', 0, 0);
    }
    void Salvar() { FTarefa->SendToDB(); }
    // pUsuario 0: an attachment without owner.
    void Gravado(int pAnexo, const QString &pDescricao, int pUsuario)
    {
        Executar(
            u"insert into TAREFA_ANEXO (ID, FK_TAREFA, ANEXO, ANEXO_TIPO, DESCRICAO, FK_USUARIO, DATE_TIME, "
            "MOMENTO_ORIGEM) values (%1, %2, 'PDF', 'pdf', '%3', %4, '2026-01-01 08:00:00', 0)"_s.arg(pAnexo)
                .arg(FId)
                .arg(pDescricao)
                .arg(pUsuario == 0 ? u"null"_s : QString::number(pUsuario)));
    }

    int FId = 0;
    std::unique_ptr<TCad_Tarefa> FTarefa;
    TCad_TarefaAnexo *FAnexos = nullptr;
    std::unique_ptr<TPNForm> FTela;
    TPNPageControl *FPaginas = nullptr;
    TPNTabSheet *FAba = nullptr;
    TPNEdit *FOutraEdit = nullptr;
    TFrm_TarefaAnexo *FFrame = nullptr;
};

TEST_F(AbaAnexos, BrowsingLeavesOnlyOpenAndSaveAndEditingEnablesAll)
{
    for (TPNButton *botao : { FFrame->Btn_AnexoExcluir, FFrame->Btn_Anexar, FFrame->Btn_ColarAnexo })
        EXPECT_FALSE(botao->isEnabled()) << botao->objectName().toStdString();
    EXPECT_TRUE(FFrame->Btn_AnexoAbrir->isEnabled());
    EXPECT_TRUE(FFrame->Btn_AnexoDownload->isEnabled());
    FFrame->HabilitaForm(true);
    EXPECT_TRUE(FFrame->Btn_Anexar->isEnabled());
    EXPECT_EQ(FPaginas->tabText(1), u"Anexos(0)"_s);
}

TEST_F(AbaAnexos, OfThreeFilesTheSecondOverTenMegabytesStopsTheRestAndIsNamed)
{
    FFrame->HabilitaForm(true);
    const QString grande = Arquivo(u"grande.iso"_s, TPN_Anexo::TamanhoMaximo + 1);
    Escolher({ Arquivo(u"log.txt"_s, 10), grande, Arquivo(u"tela.png"_s, 20) });
    Clicar(FFrame->Btn_Anexar);
    EXPECT_EQ(Nomes(), QStringList { u"log.txt"_s });
    ASSERT_EQ(Dialogos.size(), 1);
    EXPECT_TRUE(Aviso().startsWith(u"O Arquivo não pode ser maior que 10mb!"_s)) << Aviso().toStdString();
    EXPECT_TRUE(Aviso().endsWith(u"Arquivo: grande.iso"_s)) << Aviso().toStdString();
    EXPECT_EQ(FPaginas->tabText(1), u"Anexos(1)"_s);
    EXPECT_TRUE(FFrame->Btn_Anexar->hasFocus());
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_ANEXO"_s).AsInteger(), 0) << "until the task is saved";
    Salvar();
    EXPECT_EQ(
        Valor(u"select list(DESCRICAO || '/' || ANEXO_TIPO || '/' || FK_USUARIO || '/' || MOMENTO_ORIGEM) "
              "from TAREFA_ANEXO"_s)
            .AsString(),
        u"log.txt/txt/3/1"_s);
}

TEST_F(AbaAnexos, PastesWithoutAPictureChangeNothingAndTwoInOneSecondGiveTwoRows)
{
    FFrame->HabilitaForm(true);
    QGuiApplication::clipboard()->clear();
    Clicar(FFrame->Btn_ColarAnexo);
    EXPECT_TRUE(Nomes().isEmpty());
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(imagem);
    Clicar(FFrame->Btn_ColarAnexo);
    // Ctrl+V on the screen presses the button while the tab is the active page.
    QTest::keyClick(FFrame->DBGrd_Anexos, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Nomes().size(), 2);
    EXPECT_TRUE(Nomes().constFirst().startsWith(u"Anexo_Copia_"_s)) << Nomes().constFirst().toStdString();
    EXPECT_TRUE(Nomes().constFirst().endsWith(u".jpg"_s));
    EXPECT_EQ(FPaginas->tabText(1), u"Anexos(2)"_s);
    FPaginas->setCurrentIndex(0);
    QTest::keyClick(FOutraEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Nomes().size(), 2) << "another page is active";
    Salvar();
    EXPECT_EQ(Valor(u"select count(*) from TAREFA_ANEXO where ANEXO_TIPO = 'jpg' and "
                    "substring(ANEXO from 1 for 2) = x'FFD8'"_s)
                  .AsInteger(),
        2);
}

// Another user's attachment and one without owner are refused before any question.
TEST_F(AbaAnexos, AnotherUsersAttachmentIsRefusedAndOnesOwnGoesOnYes)
{
    Gravado(1, u"dele.pdf"_s, kOtavio);
    Gravado(2, u"sem_dono.pdf"_s, 0);
    Gravado(3, u"meu.pdf"_s, kUsuario);
    Montar(TFrm_TarefaAnexo::TVariante::Analise);
    FFrame->HabilitaForm(true);
    for (int linha : { 0, 1 }) {
        SCOPED_TRACE(linha);
        Dialogos.clear();
        ClicarLinha(FFrame->DBGrd_Anexos, linha);
        Clicar(FFrame->Btn_AnexoExcluir);
        EXPECT_EQ(Aviso(), u"Não é possivel excluir um registo de outro usuario!"_s);
        EXPECT_FALSE(Mostrou(u"Deseja realmente excluir o Anexo?"_s));
    }
    ClicarLinha(FFrame->DBGrd_Anexos, 2);
    Clicar(FFrame->Btn_AnexoExcluir);
    EXPECT_TRUE(Mostrou(u"Deseja realmente excluir o Anexo?"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FPaginas->tabText(1), u"Anexos(2)"_s);
    Salvar();
    EXPECT_EQ(Valor(u"select list(DESCRICAO) from (select DESCRICAO from TAREFA_ANEXO order by ID)"_s).AsString(),
        u"dele.pdf,sem_dono.pdf"_s);
}

TEST_F(AbaAnexos, ADescriptionWithFoldersOpensUnderItsBareNameInThePrivateFolder)
{
    Gravado(1, u"../x.pdf"_s, kOtavio);
    Montar(TFrm_TarefaAnexo::TVariante::Analise);
    QStringList abertos;
    TPN_Sistema::InstalarAbridor([&abertos](const QUrl &pEndereco) {
        abertos << pEndereco.toLocalFile();
        return true;
    });
    DuploCliqueVisivel(FFrame->DBGrd_Anexos, 0);
    ASSERT_EQ(abertos.size(), 1) << Dialogos.join(u'\n').toStdString();
    const QFileInfo copia(abertos.constFirst());
    EXPECT_EQ(copia.fileName(), u"x.pdf"_s);
    EXPECT_TRUE(copia.absoluteFilePath().startsWith(TPN_Sistema::GetTempDir()))
        << copia.absoluteFilePath().toStdString();
    EXPECT_TRUE(copia.exists());
}

TEST_F(AbaAnexos, WithoutARowTheTwoScreensWordTheDownloadApart)
{
    struct TCaso {
        TFrm_TarefaAnexo::TVariante Variante;
        QString Download;
    };
    for (const TCaso &caso : { TCaso { TFrm_TarefaAnexo::TVariante::Analise, u"Não há anexos!"_s },
             TCaso { TFrm_TarefaAnexo::TVariante::Repasse, u"Não há anexo!"_s } }) {
        Montar(caso.Variante);
        FFrame->HabilitaForm(true);
        Dialogos.clear();
        Clicar(FFrame->Btn_AnexoDownload);
        EXPECT_EQ(Aviso(), caso.Download);
        Clicar(FFrame->Btn_AnexoAbrir);
        EXPECT_EQ(Aviso(), u"Não há anexo!"_s);
        Dialogos.clear();
        Clicar(FFrame->Btn_AnexoExcluir);
        EXPECT_TRUE(Dialogos.isEmpty()) << "deleting without a row only counts again";
    }
}

} // namespace
