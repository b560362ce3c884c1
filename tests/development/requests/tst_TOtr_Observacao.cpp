// The observation and documentation-change dialogs offscreen, driven by keys and clicks: what
// the observation answers for a confirmed, an empty, a cancelled and a read-only text, and the
// 15-character justification the documentation dialog writes into the request.

#include "RequisicaoTeste.h"

#include "development/requests/TOtr_Observacao.h"
#include "widgets/TPNControles.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class Observacao : public TRequisicaoTeste {
protected:
    template <class TDialogo> static TDialogo &Como(QWidget &pJanela)
    {
        auto *dialogo = qobject_cast<TDialogo *>(&pJanela);
        EXPECT_NE(dialogo, nullptr) << pJanela.metaObject()->className();
        return *dialogo;
    }
};

TEST_F(Observacao, ConfirmedTextsAreAnsweredEvenEmptyAndCancelledOnesAreNull)
{
    struct TCaso {
        const char *Nome;
        QString Digitado;
        Qt::Key Tecla; // F10 confirms, Escape cancels
        Variant Esperado;
    };
    const QList<TCaso> casos {
        { "typed and F10", u"O CAMPO ESTA CERTO"_s, Qt::Key_F10, Variant(u"O CAMPO ESTA CERTO"_s) },
        { "empty and F10", QString(), Qt::Key_F10, Variant(QString()) },
        { "typed and Escape", u"DESISTI"_s, Qt::Key_Escape, Variant::Null() },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        QString titulo;
        FModais.Adicionar([&](QWidget &pJanela) {
            auto &dialogo = Como<TfOtr_Observacao>(pJanela);
            titulo = dialogo.windowTitle();
            EXPECT_EQ(dialogo.focusWidget(), dialogo.Mem_Observacao);
            QTest::keyClicks(dialogo.Mem_Observacao, caso.Digitado);
            QTest::keyClick(dialogo.Mem_Observacao, caso.Tecla);
        });
        const Variant resposta = TOtr_Observacao::GetObservacao(u"Contestação"_s, QString(), false);
        EXPECT_EQ(titulo, u"Contestação"_s);
        ASSERT_EQ(resposta.IsNull(), caso.Esperado.IsNull());
        if (!resposta.IsNull()) {
            EXPECT_EQ(resposta.AsString(), caso.Esperado.AsString());
        }
    }
    EXPECT_EQ(FModais.Inesperados, 0);
}

// Read-only, "Gravar [F10]" is hidden and F10 leaves the dialog open; the answer is Null.
TEST_F(Observacao, AReadOnlyObservationIsShownAndAnswersNull)
{
    bool aberto = false;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto &dialogo = Como<TfOtr_Observacao>(pJanela);
        EXPECT_EQ(dialogo.Mem_Observacao->toPlainText(), u"MOTIVO GRAVADO"_s);
        EXPECT_TRUE(dialogo.Mem_Observacao->isReadOnly());
        EXPECT_FALSE(dialogo.Btn_Confirmar->isVisible());
        QTest::keyClick(dialogo.Mem_Observacao, Qt::Key_F10);
        aberto = dialogo.isVisible();
        QTest::mouseClick(dialogo.Btn_Cancel, Qt::LeftButton);
    });
    EXPECT_TRUE(TOtr_Observacao::GetObservacao(u"Contestação"_s, u"MOTIVO GRAVADO"_s, true).IsNull());
    EXPECT_TRUE(aberto);
}

// 14 characters after trimming are refused with the dialog left open; 15 close it with the
// combo's "Sim" and the text written into the request in edit.
TEST_F(Observacao, TheDocumentationDialogNeedsAJustificationOfFifteenCharacters)
{
    const int id = RequisicaoGravada(0, 20, 1);
    auto requisicao = Carregada(id);
    requisicao->Editar();
    bool abertoDepoisDe14 = false;
    FModais.Adicionar([&](QWidget &pJanela) {
        auto &dialogo = Como<TfCad_RequisicaoWebDocumentacao>(pJanela);
        EXPECT_EQ(dialogo.windowTitle(), u"Alterações Documentação"_s);
        EXPECT_EQ(dialogo.dbCmbBox_AlteracaoDOC->currentText(), u"Não"_s);
        QTest::keyClick(dialogo.dbCmbBox_AlteracaoDOC, Qt::Key_Up);
        EXPECT_EQ(dialogo.dbCmbBox_AlteracaoDOC->currentText(), u"Sim"_s);
        QTest::keyClicks(dialogo.dbMM_JustificativaDOC, u"  MUDOU A TELA.  "_s);
        QTest::mouseClick(dialogo.bntOK, Qt::LeftButton);
        abertoDepoisDe14 = dialogo.isVisible();
        QTest::keyClicks(dialogo.dbMM_JustificativaDOC, u"."_s);
        QTest::mouseClick(dialogo.bntOK, Qt::LeftButton);
    });
    EXPECT_TRUE(TfCad_RequisicaoWebDocumentacao::Executar(*requisicao, true));
    EXPECT_TRUE(abertoDepoisDe14);
    EXPECT_TRUE(Mostrou(
        u"É necessário que a Justificativa de alteração da documentação tenha no minimo 15 caracteres."_s));
    EXPECT_EQ(C(*requisicao, "DOCUMENTACAO").AsString(), u"S"_s);
    EXPECT_EQ(C(*requisicao, "DOCUMENTACAO_JUSTIFICATIVA").AsString().trimmed(), u"MUDOU A TELA.  ."_s);

    FModais.Adicionar([&](QWidget &pJanela) {
        QTest::mouseClick(Como<TfCad_RequisicaoWebDocumentacao>(pJanela).btnCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(TfCad_RequisicaoWebDocumentacao::Executar(*requisicao, true));
    EXPECT_EQ(FModais.Inesperados, 0);
}

} // namespace
