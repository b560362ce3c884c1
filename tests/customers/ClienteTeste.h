#pragma once
// The ground of the customer tests: the party ground with an ordinary user (Ana, 8) whose
// permissions a test chooses, the fee details of billing found by the customer record, and
// the questions answered from a queue (each one recorded).

#include "CadastroTeste.h"

#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "billing/TCad_ClienteMensalidade.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "widgets/TPNControles.h"

#include <QLabel>
#include <QQueue>

namespace TestCadastro {

class TBaseCliente : public TBaseCadastro {
protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        Executar({ "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (8, 'ANA', 0, 0)" });
        TDadosGerais::getInstance().UsuarioAtual().ID = 8;
        TDadosGerais::getInstance().UsuarioAtual().Tipo = TUsuarioTipo::UsTp_Usuario;
        TSysCfgGlobals::INICIALIZAR();
        for (const char *modulo : { "FuncLimiteVenda", "FuncDadosTecnicosSemValidar", "FuncVendedorPedido" })
            Permitir(modulo, false);
        InstalarMensalidadesCliente();
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Responder(pDialogo); });
    }

    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TDadosGerais::getInstance().UsuarioAtual().ID = 7;
        TBaseCadastro::TearDown();
    }

    static void Permitir(const char *pModulo, bool pPermitido)
    {
        GSysCfg().Usuario(8).PermissaoLista.insert(QString::fromLatin1(pModulo).toUpper(),
            { pPermitido ? TSysPermicao::SysPerc_Sim : TSysPermicao::SysPerc_Nao });
    }

    // A question takes the next answer (yes or no), in the classic or the dashboard layout; a
    // notice is only recorded.
    void Responder(TPNForm &pDialogo)
    {
        const auto *texto = pDialogo.findChild<QLabel *>(QStringLiteral("Lbl_Mensagem"));
        const auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo);
        Perguntas << (excecao ? excecao->Mensagem() : texto ? texto->text() : pDialogo.windowTitle());
        const auto botao = [&](const char *pClassico, const char *pDashboard) {
            auto *classico = pDialogo.findChild<TPNButton *>(QString::fromLatin1(pClassico));
            return classico ? classico : pDialogo.findChild<TPNButton *>(QString::fromLatin1(pDashboard));
        };
        TPNButton *sim = botao("Btn_Sim", "Btn_Fechar");
        TPNButton *nao = botao("Btn_Nao", "Btn_Cancelar");
        if (!sim || !nao)
            return;
        const bool resposta = Respostas.isEmpty() ? false : Respostas.dequeue();
        (resposta ? sim : nao)->click();
    }

    QStringList Perguntas;
    QQueue<bool> Respostas;
};

} // namespace TestCadastro
