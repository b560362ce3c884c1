#include "access/T_LoginSecundario.h"

#include "access/TPN_Mensagem.h"
#include "access/Tf_LoginSecundario.h"
#include "core/TDadosGerais.h"

#include <QPointer>

#include <memory>

namespace {

QPointer<TfLoginSecundarioBase> &LoginModuloEmTela()
{
    static QPointer<TfLoginSecundarioBase> form;
    return form;
}

std::unique_ptr<TfLoginSecundarioBase> CriarForm()
{
    if (TDadosGerais::getInstance().SistemaTouchNew())
        return std::make_unique<Tf_LoginSecundarioFMX>();
    if (CoresSistema().Tipo == TSysTheme::TSysTheme_Dashboard2)
        return std::make_unique<Tf_LoginSecundarioDashboard2>();
    return std::make_unique<Tf_LoginSecundario>();
}

int UsuarioSeConfirmado(TfLoginSecundarioBase &pForm)
{
    TPN_Mensagem::ExibirModal(pForm);
    return pForm.ModalResult() == mrOk ? pForm.IDUsuario() : 0;
}

QString Normalizado(const QString &pTexto)
{
    return pTexto.trimmed().toUpper();
}

} // namespace

int T_LoginSecundario::Execute(const QString &pCaption, const QString &pUsuario)
{
    std::unique_ptr<TfLoginSecundarioBase> form = CriarForm();
    form->PrepararLoginUsuario(pCaption, pUsuario);
    return UsuarioSeConfirmado(*form);
}

bool T_LoginSecundario::Execute(const QString &pCaption, const QString &pUsuarioRequerido,
    const QString &pSenhaRequerida, const QString &pCodigoRequerido)
{
    return Execute(pCaption, pUsuarioRequerido,
        [usuario = Normalizado(pUsuarioRequerido), senha = Normalizado(pSenhaRequerida),
            codigo = Normalizado(pCodigoRequerido)](
            const QString &pNome, const QString &pSenha, const QString &pCodigo, bool pModoCodigo) {
            if (pModoCodigo)
                return !codigo.isEmpty() && Normalizado(pCodigo) == codigo;
            return Normalizado(pNome) == usuario && Normalizado(pSenha) == senha;
        });
}

bool T_LoginSecundario::Execute(const QString &pCaption, const QString &pUsuarioRequerido,
    TfLoginSecundarioBase::TVerificaCredencial pVerifica)
{
    std::unique_ptr<TfLoginSecundarioBase> form = CriarForm();
    form->PrepararCredenciais(pCaption, pUsuarioRequerido, std::move(pVerifica));
    TPN_Mensagem::ExibirModal(*form);
    return form->ModalResult() == mrOk;
}

int T_LoginSecundario::Execute(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario)
{
    if (LoginModuloEmTela())
        return 0;
    std::unique_ptr<TfLoginSecundarioBase> form = CriarForm();
    form->PrepararLoginUsuario(pCaption, pUsuario);
    form->MostrarModulo(pModulo);
    LoginModuloEmTela() = form.get();
    return UsuarioSeConfirmado(*form);
}
