#pragma once
// The default permission guard of record screens. The form toolkit attaches one to a screen
// through its key protocol, which also runs as the screen first shows: it takes over the
// click handlers of the screen's New, Edit and Delete buttons and lets a click through only
// when the logged-in user holds that kind of permission on the screen's module. A button's
// click handler is the one path of its action (TPN_Botao::LigarClique), so the guard stands
// in front of a mouse click, the shortcut key and any other press alike. Screens of the
// always-allowed list, and screens without a module, are not guarded.
//
// TPermissaoEspecial maps a screen class to a module of another name; every name lookup of
// the permission service passes through it.

#include "core/TTipoComum.h"

#include <QList>
#include <QObject>
#include <QStringList>

class TPNClicavel;

class TPermissaoPadrao : public QObject {
    Q_OBJECT
public:
    // Clears both references.
    static void INICIALIZAR();
    // The catalogue keeps both lists alive; the guard only reads them.
    static void CopiarModulos(const QList<TSysModulo> *pModulos, const QStringList *pModulosExcecoes);
    static bool ModulosCopiados() { return FModulos && FClassesLiberadas; }

    // Owned by AOwner (and listed among its components when it keeps a list). Buttons may be
    // missing; they are objects of the widget kit that carry OnClick.
    static TPermissaoPadrao *Create(QObject *AOwner, QObject *pBtn_Novo, QObject *pBtn_Editar,
        QObject *pBtn_Excluir, const QString &pClassName);
    // The toolkit's step: a guard for pScreen unless it has one or the lists were not handed over.
    static void Garantir(QObject *pScreen, QObject *pBtn_Novo, QObject *pBtn_Editar, QObject *pBtn_Excluir);
    // For a screen's own buttons that change its record: whether the guard of pScreen lets the
    // logged-in user do pTipo, after "ACESSO RESTRITO!" when it does not. A screen without a
    // guard, or whose guard guards nothing, allows it.
    static bool Permite(QObject *pScreen, TPermissaoTipo pTipo);

    QString FClassName;

private:
    TPermissaoPadrao(QObject *AOwner, const QString &pClassName);
    void Guardar(QObject *pBotao, TPermissaoTipo pTipo);
    bool Permitido(TPermissaoTipo pTipo) const;

    bool FGuardando = false;

    static const QList<TSysModulo> *FModulos;
    static const QStringList *FClassesLiberadas;
};

class TPermissaoEspecial : public QObject {
    Q_OBJECT
public:
    // Registers the mapping unless that class has one.
    static void SetInstance(const QString &pClassName, const QString &pModulo);
    // The module mapped to pClassName, else pClassName itself.
    static QString GetPermissaoEspecial(const QString &pClassName);

    QString FPermissao;

private:
    using QObject::QObject;
};
