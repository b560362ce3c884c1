#pragma once
// The settings screens' tests: a user "ANA" (id 1) linked to the employee party 1, logged in,
// and every message dialog recorded instead of shown, answered with the button FResposta.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_ControleTBaseRegistro.h"
#include "widgets/TPNForm.h"
#include "shell/TDM_LoadImages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace TestSupport {

class TTelaConfiguracao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        if (!TDM_LoadImages::Instancia())
            TDM_LoadImages::INICIALIZAR();
    }

    void SetUp() override
    {
        FCaminho = TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const QString &sql : {
                 QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, FISICA_JURIDICA, "
                                "CHK_FUNCIONARIO, STATUS) values (1, 'ANA PAULA SOUZA', 'ANA', '52998224725', 'F', 'S', 1)"),
                 QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) "
                                "values (1, 'ANA', 0, 0, 1)"),
             })
            FObservador->Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID = 1;
        logado.Nome = QStringLiteral("ANA");
        logado.Tipo = TUsuarioTipo::UsTp_Usuario;
        logado.Funcionario = Variant(1);
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            QStringList textos;
            for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
                if (!rotulo->text().isEmpty())
                    textos << rotulo->text();
            Mensagens << textos.join(QLatin1Char('|'));
            if (auto *botao = qobject_cast<QAbstractButton *>(pDialogo.FindComponent(FResposta)))
                botao->click();
        });
    }

    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }
    void Executar(const QString &pSql) { FObservador->Executar(pSql); }

    static QString Falha(const std::function<void()> &pAcao)
    {
        try {
            pAcao();
        } catch (const std::exception &E) {
            return ExceptionMessage(E);
        }
        return QString();
    }

    bool Mostrou(const QString &pTexto) const
    {
        for (const QString &mensagem : Mensagens)
            if (mensagem.contains(pTexto))
                return true;
        return false;
    }

    static void SalvarFigura(QWidget &pTela, const QString &pNome)
    {
        pTela.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(pNome + QStringLiteral(".png")));
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    QStringList Mensagens;
    // The dashboard question's "Confirmar"; "Btn_Cancelar" declines.
    QString FResposta = QStringLiteral("Btn_Fechar");
};

} // namespace TestSupport
