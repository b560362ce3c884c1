// The conversation of a call on the dataset panel grid of a screen, over the message list of an
// embedded database: own messages right-aligned on the caption colour, the others left on
// cream, rows tall enough for their whole text, and the copy menu.

#include "ChamadoTecnicoTeste.h"

#include "core/TColorTypes.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "support/calls/TCns_ChamadoTecnico.h"
#include "support/calls/TLyt_ChamadoTecnicoInteracao.h"
#include "ui_vcl/layout/TGridDinamicoDataSet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kLonga = u"Primeiro parágrafo, que conta o que o cliente fez ao emitir a nota fiscal de saída "
                       "e o que apareceu na tela depois de confirmar.\n\nSegundo parágrafo com o que já foi "
                       "testado.\n\nTerceiro parágrafo.\n\nQuarto."_s;

class ConversaChamado : public TChamadoTecnicoTeste {
protected:
    void SetUp() override
    {
        TChamadoTecnicoTeste::SetUp();
        const int id = Gravado(kAna, 5);
        Interacao(id, kBruno, u"2026-03-02 09:00:00"_s, u"  Pode mandar o XML?  "_s);
        Interacao(id, kAna, u"2026-03-02 09:05:00"_s, kLonga);
        auto *layout = new QVBoxLayout(&FTela);
        FRolagem = new TPNScrollBox(&FTela);
        FRolagem->setWidget(new QWidget);
        layout->addWidget(FRolagem);
        FTela.resize(420, 600);
        FTela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FTela));
        FConsulta = TBasePesquisa::Create<TCns_ChamadoTecnicoInteracao>(&FTela);
        FConsulta->CodigoChamado = id;
        FConsulta->Abrir();
        FLayout = new TLyt_ChamadoTecnicoInteracao(&FTela);
        auto *grade = new TGridDinamicoDataSet(&FTela);
        grade->SetMainParent(FRolagem);
        grade->SetPanelHeight(40);
        grade->IncrementoObjeto
            = [this](QWidget *pControl, TDataSet *pDtSet) { FLayout->PanelCreate(pControl, pDtSet); };
        grade->IncrementoDados = [this](QWidget *pControl, TDataSet *pDtSet, const QString &pTagField) {
            FLayout->PanelSet(pControl, pDtSet, pTagField);
        };
        grade->SetDataSource(FConsulta->DataSource());
        grade->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
        FLinhas = grade->ObjectList();
    }

    template <class T> T *Da(int pLinha, const QString &pSufixo)
    {
        return qobject_cast<T *>(FTela.FindComponent(FLinhas.at(pLinha)->objectName() + pSufixo));
    }

    TPNForm FTela;
    TPNScrollBox *FRolagem = nullptr;
    TCns_ChamadoTecnicoInteracao *FConsulta = nullptr;
    TLyt_ChamadoTecnicoInteracao *FLayout = nullptr;
    QList<TPNPanel *> FLinhas;
};

TEST_F(ConversaChamado, OwnMessagesAreRightAlignedOnTheCaptionColourAndOthersLeftOnCream)
{
    ASSERT_EQ(FLinhas.size(), 2);
    auto *nome = Da<TPNLabel>(0, u"Lbl_Nome"_s);
    auto *texto = Da<TPNLabel>(0, u"Lbl_Interacao"_s);
    ASSERT_TRUE(nome && texto);
    EXPECT_EQ(nome->text(), u"02/03/2026 09:00:00 - BRUNO"_s);
    EXPECT_EQ(texto->text(), u"Pode mandar o XML?"_s) << "trimmed";
    EXPECT_TRUE(texto->alignment() & Qt::AlignLeft);
    EXPECT_EQ(Da<TPNPanel>(0, u"Pnl_Dados"_s)->palette().color(QPalette::Window),
        ColorToQColor(TLyt_ChamadoTecnicoInteracao::kCorCreme));
    EXPECT_TRUE(Da<TPNLabel>(1, u"Lbl_Nome"_s)->alignment() & Qt::AlignRight);
    EXPECT_TRUE(Da<TPNLabel>(1, u"Lbl_Interacao"_s)->alignment() & Qt::AlignRight);
    EXPECT_EQ(
        Da<TPNPanel>(1, u"Pnl_Dados"_s)->palette().color(QPalette::Window), ColorToQColor(clSystemColor | 3));
    EXPECT_EQ(FLinhas.at(1)->Tag(), 2) << "the record number";
}

TEST_F(ConversaChamado, AMessageOfSeveralParagraphsGetsARowTallEnoughForAllItsLines)
{
    ASSERT_EQ(FLinhas.size(), 2);
    auto *texto = Da<TPNLabel>(1, u"Lbl_Interacao"_s);
    const QFontMetrics medida(texto->font());
    const int necessario
        = medida.boundingRect(QRect(0, 0, texto->width(), 100000), Qt::TextWordWrap, texto->text()).height();
    EXPECT_GE(texto->height(), necessario);
    EXPECT_GE(texto->height(), 7 * medida.lineSpacing()) << "four paragraphs and three blank lines at least";
    EXPECT_LE(texto->width(), FRolagem->viewport()->width()) << "wrapped at the scroll box's width";
    EXPECT_GE(FLinhas.at(1)->height(), texto->geometry().bottom()) << "the row holds the whole text";
    EXPECT_GT(FLinhas.at(1)->height(), FLinhas.at(0)->height());
    EXPECT_LE(FLinhas.at(1)->geometry().bottom(), FRolagem->widget()->height());
}

TEST_F(ConversaChamado, TheCopyMenuPutsTheMessageOnTheClipboard)
{
    auto *texto = Da<TPNLabel>(0, u"Lbl_Interacao"_s);
    ASSERT_TRUE(FLayout->Popup());
    EXPECT_EQ(FLayout->Popup()->objectName(), u"PorMen_Copiar"_s);
    bool copiou = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return FLayout->Popup()->isVisible(); }));
        QTest::keyClick(FLayout->Popup(), Qt::Key_Down);
        QTest::keyClick(FLayout->Popup(), Qt::Key_Return);
        copiou = true;
    });
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(2, 2), texto->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(texto, &evento);
    ASSERT_TRUE(QTest::qWaitFor([&] { return copiou; }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Pode mandar o XML?"_s);
}

TEST_F(ConversaChamado, ALayoutWithoutARecordSetOrAFormOwnerIsAWiringFault)
{
    TPNPanel painel;
    EXPECT_EQ(Mensagem([&] { FLayout->PanelCreate(&painel, nullptr); }),
        u"Query não instanciada em TLyt_ChamadoTecnicoInteracao!"_s);
    QObject dono;
    TLyt_ChamadoTecnicoInteracao solto(&dono);
    EXPECT_EQ(Mensagem([&] { solto.PanelSet(&painel, FConsulta->DtSet(), QString()); }),
        u"Instancia do layout inválida!"_s);
}

} // namespace
