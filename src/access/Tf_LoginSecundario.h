#pragma once
// The secondary-login windows of the three interface modes: the classic dialog, the
// dashboard dialog and the full-screen touch window. T_LoginSecundario chooses one.

#include "access/TfLoginSecundarioBase.h"

class Tf_LoginSecundario : public TfLoginSecundarioBase {
    Q_OBJECT
public:
    explicit Tf_LoginSecundario(QWidget *AOwner = nullptr);

protected:
    QString TextoModo(bool pParaCodigo) const override;
    QString TextoPermissaoUsuario() const override { return {}; }
    QString TextoPermissaoCredenciais(const QString &) const override { return {}; }
};

class Tf_LoginSecundarioDashboard2 : public TfLoginSecundarioBase {
    Q_OBJECT
public:
    explicit Tf_LoginSecundarioDashboard2(QWidget *AOwner = nullptr);

    TPNPanel *Pnl_Lateral;

protected:
    QString TextoModo(bool pParaCodigo) const override;
    QString TextoPermissaoUsuario() const override;
    QString TextoPermissaoCredenciais(const QString &pCaption) const override;
    bool LimparTudoAoAlternar() const override { return true; }
    void AplicarRequerido(bool pRequerido) override;
    void AoExibir() override;
};

class Tf_LoginSecundarioFMX : public TfLoginSecundarioBase {
    Q_OBJECT
public:
    explicit Tf_LoginSecundarioFMX(QWidget *AOwner = nullptr);

    void Cancelar() override;

    TPNPanel *Pnl_Cabecalho;
    TPNPanel *Pnl_Login;

protected:
    QString TextoModo(bool pParaCodigo) const override;
    QString TextoPermissaoUsuario() const override;
    QString TextoPermissaoCredenciais(const QString &pCaption) const override;
    bool ModoInicialCodigo() const override;
    bool LimparTudoAoAlternar() const override { return true; }
    void AplicarRequerido(bool) override { }
    void AoExibir() override;
    void TeclaEnter(quint16 &Key) override;
    void resizeEvent(QResizeEvent *pEvento) override;

private:
    void CentralizarLogin();
};
