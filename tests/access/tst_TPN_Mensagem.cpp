#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"

#include "core/TExceptions.h"
#include "platform/widgets/TPNControles.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// Offscreen nobody presses a button: the hook records each dialog instead of running it.
struct TPN_MensagemTest : ::testing::Test {
    TPN_MensagemTest()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Legendas << pDialogo.Caption();
            if (auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo))
                Textos << excecao->Texto() + QLatin1Char('|') + excecao->Mensagem();
        });
        TPN_Mensagem::InstalarExceptionSaver(
            [this](QObject *, const std::exception &E) { Salvas << ExceptionClassName(E); });
    }
    ~TPN_MensagemTest() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TPN_Mensagem::InstalarExceptionSaver({});
    }
    QStringList Legendas;
    QStringList Textos;
    QStringList Salvas;
};

TEST_F(TPN_MensagemTest, ExceptionFormChoosesTitleAndTextByClass)
{
    const struct {
        std::function<void()> Lancar;
        const char *Titulo;
        const char *Texto;
    } casos[] = {
        { [] { throw TExceptionValidacao(QStringLiteral("Nome!")); }, "Validação",
            "Ocorreu um erro de validação|Nome!" },
        { [] { throw TExceptionTravaVendaSemEstoqueOnAgrupamento(QStringLiteral("Sem estoque")); },
            "Validação", "Ocorreu um erro de validação|Sem estoque" },
        { [] { throw TExceptionErroInterno(QStringLiteral("x")); },
            "Erro Interno:", "Informe a Norvia Sistemas|x" },
        { [] { throw TExceptionRecursoNaoDisponivel(QStringLiteral("y")); },
            "Erro Interno:", "Informe a Norvia Sistemas - Recurso não disponivel!|y" },
        { [] { throw EConvertError(QStringLiteral("Invalid Date")); },
            "Erro não identificado:", "Ocorreu o seguinte erro: EConvertError|Data Inválida!" },
        { [] {
             throw Exception(
                 QStringLiteral("Could not convert variant of type (UnicodeString) into type (Integer)"));
         },
            "Validação",
            "Ocorreu um erro de validação|Não é permitido letras ou caracteres especiais nesse campo, "
            "por "
            "favor digite um valor válido!" },
        { [] { throw std::runtime_error("falhou"); },
            "Erro não identificado:", "Ocorreu o seguinte erro: std::runtime_error|falhou" },
    };
    for (const auto &caso : casos) {
        try {
            caso.Lancar();
        } catch (const std::exception &E) {
            T_ExceptionForm dialogo;
            dialogo.SetException(E);
            EXPECT_EQ(dialogo.Titulo(), QString::fromUtf8(caso.Titulo));
        }
    }
    ASSERT_EQ(Textos.size(), int(std::size(casos)));
    for (int i = 0; i < Textos.size(); ++i)
        EXPECT_EQ(Textos[i].toStdString(), casos[i].Texto);
}

TEST_F(TPN_MensagemTest, DashboardAndTouchDialogsSaveAllButValidationErrors)
{
    TPN_MensagemDashboard2::ExceptionShow(nullptr, TExceptionValidacao(QStringLiteral("v")));
    TPN_MensagemDashboard2::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("i")));
    TPN_MensagemTouch::ExceptionShowNew(nullptr, TExceptionValidacao(QStringLiteral("v")));
    TPN_MensagemTouch::ExceptionShowNew(nullptr, EConvertError(QStringLiteral("c")));
    EXPECT_EQ(Legendas.size(), 4);
    EXPECT_EQ(Salvas, (QStringList { "TExceptionErroInterno", "EConvertError" }));
}

TEST_F(TPN_MensagemTest, AvisoIsTitledAvisoAndToastReturnsAtOnce)
{
    TPN_Mensagem::Aviso(QStringLiteral("Gravado"));
    EXPECT_EQ(Legendas, QStringList { "Aviso" });
    TPN_Mensagem::Toast(QStringLiteral("Copiado"), 10);
    EXPECT_EQ(Legendas.size(), 1);
}

} // namespace
